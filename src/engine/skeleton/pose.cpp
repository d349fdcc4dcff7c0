/*
 * Builds a skeleton's pose from its set-up data, overwrites what an animation keys at a given
 * time, and works out bone transforms, mesh vertices and a box from the result. Bone transforms
 * are a cache: a change to a bone empties it, and the next request fills it for the whole
 * skeleton. A slot keeps the index of the attachment found for its name and skin, so a change of
 * either repeats the search and drops the deform. For this reason apply handles slots before
 * deforms.
 */
#include "engine/skeleton/pose.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace zentaqo::rigging {
namespace {

Vec2 mixed(const Between<Vec2>& keys) {
    return keys.from + (keys.to - keys.from) * keys.progress;
}

/// A bone turns the shorter way from key to key.
float mixedAngle(const Between<float>& keys) {
    // From 170 to -170 the plain turn is -340, which the remainder makes 20. A turn of up to 180
    // keeps its own direction.
    const float turn = keys.to - keys.from;
    return keys.from + (std::abs(turn) <= 180 ? turn : std::remainder(turn, 360.f)) * keys.progress;
}

Color mixed(const Between<Color>& keys) {
    const auto channel = [&](float from, float to) {
        // A Bezier can carry progress below 0 or above 1, so the result is clamped before the
        // cast: from 200 to 250 at 1.2 gives 260.5, held at 255. The added half rounds to the
        // nearest whole number.
        return static_cast<std::uint8_t>(std::clamp(from + (to - from) * keys.progress + 0.5f, 0.f, 255.f));
    };
    const Color from = keys.from;
    const Color to = keys.to;
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Vec2 valueAt(const Keys<Vec2>& keys, float time, Vec2 beforeFirst = {}) {
    const auto between = sample(keys, time);
    return between ? mixed(*between) : beforeFirst;
}

void addOffsets(const Deform& deform, float weight, std::vector<float>& sum) {
    for (std::size_t i = 0; i < deform.offsets.size(); ++i)
        sum[deform.first + i] += deform.offsets[i] * weight;
}

/// Scales multiply down a chain of bones, so only a limit on each result keeps a pose finite.
bool isWithinReach(const Transform& map) {
    // The comparison is also false for NaN, so such a map counts as out of reach.
    constexpr float reach = 1e9f;
    const auto extent = [](Vec2 v) { return std::abs(v.x) + std::abs(v.y); };
    return extent(map.xAxis) + extent(map.yAxis) + extent(map.origin) < reach;
}

}  // namespace

Pose::Pose(const SkeletonData& data, int skin) : data(data), skin_(skin) {
    for (const BoneData& bone : data.bones) bones.push_back(bone.setUp);
    for (const SlotData& slot : data.slots) slots.push_back({slot.setUpAttachment, std::nullopt, slot.color});
    // The order must be filled before setSkin, which walks it to reach the slots.
    reorder({});
    setSkin(skin);
}

void Pose::setSkin(int skin) {
    skin_ = skin;
    for (const int slot : drawOrder_) lookUpAttachment(slot);
}

void Pose::show(int slot, std::string_view attachmentName) {
    // An attachment key ends a picture swap even when the name stays the same, while the return
    // below keeps the deform in that case. The name is stored as a view, so the string behind it
    // must outlive its use here.
    slots[slot].swappedPicture.reset();
    if (slots[slot].attachmentName == attachmentName) return;
    slots[slot].attachmentName = attachmentName;
    lookUpAttachment(slot);
}

void Pose::lookUpAttachment(int slot) {
    Slot& state = slots[slot];
    // The skin in use comes first and the default skin fills its gaps. The index counts through
    // the slot's attachments of all skins.
    state.attachment = data.slots[slot].find(skin_, state.attachmentName);
    if (!state.attachment)
        state.attachment = data.slots[slot].find(SkeletonData::defaultSkin, state.attachmentName);
    state.deform.clear();
    state.swappedPicture.reset();
}

void Pose::apply(const Animation& animation, float time) {
    for (const BoneKeys& keys : animation.bones) applyBone(keys, time);
    for (const SlotKeys& keys : animation.slots) applySlot(keys, time);
    for (const DeformKeys& deform : animation.deforms) applyDeform(deform, time);
    // An order has no state in between, so the last key's order holds until the next key. An
    // animation without order keys leaves the order alone.
    if (const auto order = sample(animation.drawOrder, time)) {
        reorder(order->from);
    } else if (!animation.drawOrder.empty()) {
        reorder({});
    }
}

// Before its first key, everything that an animation keys stands in the set-up pose.
void Pose::withdraw(const Animation& animation) {
    apply(animation, std::numeric_limits<float>::lowest());
}

// Each keyed value starts from the set-up pose and not from the present one, so applying the same
// time twice changes nothing: a set-up rotation of 30 with a key of 10 gives 40 both times.
void Pose::applyBone(const BoneKeys& keys, float time) {
    const Placement& setUp = data.bones[keys.bone].setUp;
    Placement& bone = bones[keys.bone];
    if (!keys.position.empty()) bone.position = setUp.position + valueAt(keys.position, time);
    if (!keys.shear.empty()) bone.shear = setUp.shear + valueAt(keys.shear, time);
    if (!keys.rotation.empty()) {
        const auto between = sample(keys.rotation, time);
        bone.rotation = setUp.rotation + (between ? mixedAngle(*between) : 0);
    }
    if (!keys.scale.empty()) {
        // Scale multiplies, so its neutral value before the first key is 1; the zero that suits
        // position and shear would flatten the bone.
        const Vec2 factor = valueAt(keys.scale, time, {1, 1});
        bone.scale = {setUp.scale.x * factor.x, setUp.scale.y * factor.y};
    }
    boneTransforms.clear();
}

void Pose::applySlot(const SlotKeys& keys, float time) {
    const SlotData& setUp = data.slots[keys.slot];
    if (!keys.color.empty()) {
        const auto between = sample(keys.color, time);
        slots[keys.slot].color = between ? mixed(*between) : setUp.color;
    }
    if (!keys.attachment.empty()) {
        const auto between = sample(keys.attachment, time);
        show(keys.slot, between ? between->from : setUp.setUpAttachment);
    }
}

void Pose::applyDeform(const DeformKeys& deform, float time) {
    Slot& slot = slots[deform.slot];
    if (!slot.attachment) return;
    const Attachment& shown = data.slots[deform.slot].attachments[*slot.attachment];
    // One slot can have deform keys for several attachments, and those for an attachment that is
    // not on show must not clear the deform of the one that is.
    if (shown.deformedAs != deform.attachment) return;
    slot.deform.clear();
    const auto between = sample(deform.keys, time);
    if (!between) return;
    // Each influence takes two floats. Growing from empty sets them to zero, which the sums below
    // rely on.
    slot.deform.resize(2 * shown.mesh->influences.size());
    // At progress 0.25 the earlier key counts for 0.75 and the later for 0.25. Their runs may
    // differ, and an influence missing from one takes zero from it.
    addOffsets(between->from, 1 - between->progress, slot.deform);
    addOffsets(between->to, between->progress, slot.deform);
}

void Pose::reorder(const std::vector<SlotMove>& moves) {
    constexpr int gap = -1;
    drawOrder_.assign(slots.size(), gap);
    if (moves.empty()) return std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    std::vector<bool> moved(slots.size());
    for (const SlotMove& move : moves) {
        // With four slots, moving slot 0 by 2 puts it at place 2, and slots 1, 2 and 3 fill the
        // gaps: 1, 2, 0, 3. Moves must name different slots and land on different places within
        // the list, so that the gaps match the slots left over.
        drawOrder_[move.slot + move.offset] = move.slot;
        moved[move.slot] = true;
    }
    int next = 0;
    for (int& place : drawOrder_) {
        if (place != gap) continue;
        while (moved[next]) ++next;
        place = next++;
    }
}

void Pose::setBoneScaleX(int bone, float scale) {
    bones[bone].scale.x = scale;
    boneTransforms.clear();
}

const Transform& Pose::boneTransform(int bone) const {
    // The reference returned points into the cache, so it holds only until a bone changes.
    if (boneTransforms.empty()) placeBones();
    return boneTransforms[bone];
}

void Pose::placeBones() const {
    // Appends, so the cache must be empty on entry. Parents come earlier in the list, so their
    // transforms are ready when a child needs them.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Transform map = bones[i].transform();
        if (const auto parent = data.bones[i].parent) map = boneTransforms[*parent] * map;
        // A map out of reach shrinks to a point, and the bones below it then multiply by zero axes
        // instead of carrying the overflow on.
        boneTransforms.push_back(isWithinReach(map) ? map : Transform{{0, 0}, {0, 0}});
    }
}

std::vector<Vec2> Pose::meshVertices(int slot, const Mesh& mesh) const {
    const std::vector<float>& deform = slots[slot].deform;
    std::vector<Vec2> vertices(mesh.pictureCoordinates.size());
    for (std::size_t i = 0; i < mesh.influences.size(); ++i) {
        const Mesh::Influence& influence = mesh.influences[i];
        // Offsets go by influence and not by vertex, and are added in the bone's space before the
        // bone places the point.
        const Vec2 offset = deform.empty() ? Vec2{} : Vec2{deform[2 * i], deform[2 * i + 1]};
        const Vec2 placed = boneTransform(influence.bone).apply(influence.position + offset);
        // Two bones that place a vertex at x 10 and 20 with weights 0.25 and 0.75 give 17.5.
        vertices[influence.vertex] += placed * influence.weight;
    }
    return vertices;
}

Rect Pose::box() const {
    constexpr float far = std::numeric_limits<float>::max();
    // The limits start inside out, so the first point sets both. If no point comes, low stays
    // above high and the box is empty.
    Vec2 low{far, far};
    Vec2 high{-far, -far};
    const auto include = [&](Vec2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    for (const int slot : drawOrder_) {
        const auto shown = slots[slot].attachment;
        if (!shown) continue;
        const Attachment& attachment = data.slots[slot].attachments[*shown];
        if (attachment.mesh) std::ranges::for_each(meshVertices(slot, *attachment.mesh), include);
        if (!attachment.rectangle) continue;
        const Transform map = boneTransform(data.slots[slot].bone) * *attachment.rectangle;
        // A turned bone can make any corner the outermost one, so all four count.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) include(map.apply(corner));
    }
    if (low.x > high.x) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace zentaqo::rigging
