// Finding the play object under a finger, and carrying it.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/node.h"

namespace zentaqo {

/// The children of a layer that are tagged `first`, `first` + 1 and so on. Some may be gone or retagged.
struct TagRange {
    int first = 0;
    int count = 0;
};

/// In the parent's space: a skeleton's real bounding box, or any other node's bounding box.
Rect hitBox(const Node& node);

/// The lowest index in the range whose node's hit box holds `point`.
std::optional<int> indexAt(const Node& layer, TagRange tags, Vec2 point);

/// Of pointers or handles in order of appearance, the last whose node suits; it is drawn over the others.
auto* newest(const auto& items, const auto& suits) {
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return suits(*item); });
    return found == items.rend() ? nullptr : &**found;
}

/// An item under the child's finger. It stays in the tree for as long as it is held.
struct HeldItem {
    static std::optional<HeldItem> pickUp(const Node& layer, TagRange tags, Vec2 point);

    void follow(const Touch& touch) const { node->shift(touch.delta()); }
    /// At once, to the place, z and scale it had when it was picked up.
    void putBack() const;

    Handle<Node> node;
    int heldIndex = 0;
    Vec2 restPos;
    int restZ = 0;
    Vec2 restScale;
};

}  // namespace zentaqo
