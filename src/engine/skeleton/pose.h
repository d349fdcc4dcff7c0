// How one skeleton stands at the moment: its bones, what its slots show, and their order.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "engine/texture.h"

namespace zentaqo::rigging {

class Pose {
public:
    struct Slot {
        std::string_view attachmentName;
        std::optional<int> attachment;  ///< what the name stands for in the skin
        Color color;
        std::vector<float> deform;  ///< x and y for each influence of the mesh; empty for none
        std::optional<SpriteFrame> swappedPicture;
    };

    /// The set-up pose. `data` must outlive it.
    explicit Pose(const SkeletonData& data, int skin = SkeletonData::defaultSkin);

    int skin() const { return skin_; }
    void setSkin(int skin);

    /// Sets what the animation keys, and leaves the rest as it is.
    void apply(const Animation& animation, float time);
    /// Puts what the animation keys back to the set-up pose.
    void withdraw(const Animation& animation);

    void setBoneScaleX(int bone, float scale);
    void clearAttachment(int slot) { show(slot, {}); }
    void swapPicture(int slot, const SpriteFrame& picture) { slots[slot].swappedPicture = picture; }

    /// From the bone to the skeleton's space.
    const Transform& boneTransform(int bone) const;
    const Slot& slot(int index) const { return slots[index]; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }
    /// In the skeleton's space; `slot` must show this mesh.
    std::vector<Vec2> meshVertices(int slot, const Mesh& mesh) const;
    /// Around every attachment on show, with its clear margins and whatever its colour.
    Rect box() const;

private:
    void show(int slot, std::string_view attachmentName);
    void lookUpAttachment(int slot);
    void applyBone(const BoneKeys& keys, float time);
    void applySlot(const SlotKeys& keys, float time);
    void applyDeform(const DeformKeys& deform, float time);
    void reorder(const std::vector<SlotMove>& moves);
    void placeBones() const;

    const SkeletonData& data;
    int skin_;
    std::vector<Placement> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder_;
    /// Worked out when asked for; empty after a bone has moved.
    mutable std::vector<Transform> boneTransforms;
};

}  // namespace zentaqo::rigging
