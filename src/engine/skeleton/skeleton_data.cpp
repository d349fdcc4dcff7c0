/*
 * Works out a bone's transform within its parent and finds a slot's attachment by skin and name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <cmath>

namespace zentaqo::rigging {
namespace {

Vec2 direction(float degrees) {
    if (degrees == 0) return {1, 0};
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

Transform Placement::transform() const {
    const Vec2 along = direction(rotation + shear.x);
    const Vec2 across = shear.x == shear.y ? along : direction(rotation + shear.y);
    // The y axis is its direction turned a quarter counter-clockwise: at a rotation of 90 without
    // shear, x points along (0, 1) and y along (-1, 0).
    return {along * scale.x, Vec2{-across.y, across.x} * scale.y, position};
}

std::optional<int> SlotData::find(int skin, std::string_view attachment) const {
    const auto found = std::ranges::find_if(
        attachments, [&](const Attachment& each) { return each.skin == skin && each.name == attachment; });
    // If two attachments share skin and name, the first one wins.
    if (found == attachments.end()) return std::nullopt;
    return static_cast<int>(found - attachments.begin());
}

}  // namespace zentaqo::rigging
