// Lets a skeleton's slot show a sprite frame in place of the picture from its own atlas.
#pragma once

#include <string>

#include "engine/skeleton/skeleton_node.h"
#include "engine/texture.h"

namespace zentaqo::spineextensions {

class SpriteFrameAttachmentLoader {
public:
    /// The attachment keeps its place, size and deforms, and only this node changes. Nothing happens without
    /// a skeleton, with a frame that could not be loaded, or when the slot shows nothing.
    static void replaceAttachment(SkeletonNode* skeleton, const std::string& slotName,
                                  const SpriteFrame& frame);
};

}  // namespace zentaqo::spineextensions
