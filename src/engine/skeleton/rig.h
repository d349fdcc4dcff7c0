// A skeleton file joined with the pictures of its atlas: loaded once, shared by all its nodes, and able to
// draw any pose of them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/pose.h"

namespace zentaqo::rigging {

class Rig {
public:
    /// An empty rig for a missing or damaged skeleton or atlas.
    static std::shared_ptr<const Rig> load(Assets& assets, const std::string& file);

    const SkeletonData& data() const { return data_; }
    /// `tint` is not premultiplied. If there are `tintedSlots`, the others take only its alpha.
    void draw(const Pose& pose, Color tint, std::span<const int> tintedSlots, const Transform& toWorld,
              DrawList& list) const;

private:
    /// Where an attachment's picture lies in its texture.
    struct Patch {
        Patch() = default;
        Patch(std::shared_ptr<const Texture> page, const PackedPicture& picture);
        explicit Patch(const SpriteFrame& frame);

        Vec2 uv(Vec2 pictureCoordinates) const { return texture->uv(toPixels.apply(pictureCoordinates)); }

        std::shared_ptr<const Texture> texture;  ///< none when there is nothing to draw
        Transform toPixels;
        Rect drawn;  ///< in picture coordinates; the rest is clear
    };

    static std::shared_ptr<const Rig> read(Assets& assets, const std::string& file);
    void drawSlot(const Pose& pose, int slot, const Attachment& attachment, const Patch& patch, Color color,
                  const Transform& toWorld, DrawList& list) const;

    SkeletonData data_;
    std::vector<std::vector<Patch>> patches;  ///< by slot and attachment
};

}  // namespace zentaqo::rigging
