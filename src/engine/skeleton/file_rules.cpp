/*
 * Enforces the limits and cross-references that both readers need. Checks such as `checkedIndex`
 * hand the value back converted, so they can wrap it where it is used, and throw when it breaks a
 * rule. `addAttachment` checks one attachment while reading goes on. `finishSkeleton` runs at the
 * end, when links, deforms and draw orders can be compared with complete lists.
 */
#include "engine/skeleton/file_rules.h"

#include <cmath>
#include <set>

namespace zentaqo::rigging {
namespace {

constexpr std::size_t mostNamedItems = 2048;
constexpr std::size_t longestName = 255;
constexpr double largestNumber = 1e6;

void checkMesh(const Mesh& mesh) {
    requireSound(mesh.triangles.size() % 3 == 0);
    for (const int vertex : mesh.triangles) checkedIndex(vertex, mesh.pictureCoordinates.size());
}

void linkMesh(const SkeletonData& data, const SlotData& slot, Attachment& linked,
              const Attachment::Link& link) {
    const int skin =
        link.skin.empty() ? SkeletonData::defaultSkin : checkedFind(indexOfName(data.skins, link.skin));
    const int source = checkedFind(slot.find(skin, link.name));
    // The shape is shared, not copied. A link to another linked mesh works if that one stands
    // earlier in the slot, since links are resolved in that order.
    linked.mesh = slot.attachments[source].mesh;
    requireSound(linked.mesh != nullptr);
    if (link.followsDeform) linked.deformedAs = source;
}

void checkDeforms(const SkeletonData& data, std::vector<DeformKeys>& deforms) {
    const auto meshOf = [&](const DeformKeys& deform) {
        return data.slots[deform.slot].attachments[deform.attachment].mesh.get();
    };
    std::erase_if(deforms, [&](const DeformKeys& deform) { return !meshOf(deform); });
    for (const DeformKeys& deform : deforms) {
        for (const Keyframe<Deform>& key : deform.keys) {
            // Each influence takes two offsets: with 4 influences, a deform that starts at 6 may
            // hold 2 numbers but not 3.
            requireSound(key.value.first + key.value.offsets.size() <= 2 * meshOf(deform)->influences.size());
        }
    }
}

void checkMoves(const std::vector<SlotMove>& moves, std::size_t slotCount) {
    std::set<int> slots;
    std::set<int> places;
    for (const SlotMove& move : moves) {
        // The sum is 64 bits wide, so a large offset cannot overflow it. Moving slot 0 by 2 and
        // slot 1 by 1 claims place 2 twice and throws.
        const int place = checkedIndex(std::int64_t{move.slot} + move.offset, slotCount);
        requireSound(slots.insert(move.slot).second && places.insert(place).second);
    }
}

void checkTimes(const Animation& animation) {
    const auto check = [](const auto&... keys) {
        // Equal times pass, as the comparison is strict.
        const auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
        requireSound((std::ranges::is_sorted(keys, earlier) && ...));
    };
    for (const BoneKeys& keys : animation.bones) check(keys.position, keys.rotation, keys.scale, keys.shear);
    for (const SlotKeys& keys : animation.slots) check(keys.color, keys.attachment);
    for (const DeformKeys& deform : animation.deforms) check(deform.keys);
    check(animation.drawOrder);
}

}  // namespace

void requireKnownVersion(std::string_view version) {
    // The dot keeps out a version such as 3.80.
    requireSound(version == "3.8" || version.starts_with("3.8."));
}

void requireFew(std::size_t count) {
    requireSound(count <= mostNamedItems);
}

float checkedNumber(double value) {
    // NaN fails the comparison and throws too. The parameter is a double so that a huge JSON value
    // is tested before it is narrowed.
    requireSound(std::abs(value) <= largestNumber);
    return static_cast<float>(value);
}

int checkedIndex(std::int64_t index, std::size_t count) {
    requireSound(index >= 0 && static_cast<std::size_t>(index) < count);
    return static_cast<int>(index);
}

std::string checkedName(std::string_view name) {
    requireSound(name.size() <= longestName);
    return std::string(name);
}

int checkedFind(std::optional<int> found) {
    if (!found) throw DamagedSkeleton();
    return *found;
}

Color colorFromRgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Transform pictureToBone(const Placement& placement, Size size) {
    // Pictures have y down and bones have y up. A 40 by 20 picture puts (0, 0) at (-20, 10) and
    // (1, 1) at (20, -10) before the placement applies.
    return placement.transform() * Transform{{size.width, 0}, {0, -size.height}, size.at(-0.5f, 0.5f)};
}

void addAttachment(SlotData& slot, Attachment attachment) {
    requireFew(slot.attachments.size());
    if (attachment.mesh) checkMesh(*attachment.mesh);
    // An attachment is deformed by the keys for its own index, unless `linkMesh` later points it
    // at its source.
    attachment.deformedAs = static_cast<int>(slot.attachments.size());
    slot.attachments.push_back(std::move(attachment));
}

void finishSkeleton(SkeletonData& data) {
    // Links come first: `checkDeforms` discards the keys of attachments without a mesh, and a
    // linked mesh has none until it is resolved.
    for (SlotData& slot : data.slots) {
        for (Attachment& attachment : slot.attachments) {
            if (attachment.link) linkMesh(data, slot, attachment, *attachment.link);
        }
    }
    for (Animation& animation : data.animations) {
        checkTimes(animation);
        checkDeforms(data, animation.deforms);
        for (const auto& key : animation.drawOrder) checkMoves(key.value, data.slots.size());
    }
}

}  // namespace zentaqo::rigging
