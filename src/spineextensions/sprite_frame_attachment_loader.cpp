/*
 * Hands a frame to the skeleton node that owns the slot, after checking the skeleton, texture and
 * slot name.
 */
#include "spineextensions/sprite_frame_attachment_loader.h"

namespace zentaqo::spineextensions {

void SpriteFrameAttachmentLoader::replaceAttachment(SkeletonNode* skeleton, const std::string& slotName,
                                                    const SpriteFrame& frame) {
    if (skeleton && frame.texture && !slotName.empty()) skeleton->swapPicture(slotName, frame);
}

}  // namespace zentaqo::spineextensions
