/*
 * Finds a tagged child by its hit box and notes its place, z and scale at that moment, so that a
 * drag can be undone.
 */
#include "countscene/held_item.h"

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

Rect hitBox(const Node& node) {
    const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node);
    return skeleton ? skeleton->getRealBoundingBox() : node.boundingBox();
}

std::optional<int> indexAt(const Node& layer, TagRange tags, Vec2 point) {
    for (int i = 0; i < tags.count; ++i) {
        const Node* node = layer.childByTag(tags.first + i);
        // A tag without a child is skipped, and the indices of the rest don't shift: with the
        // first piece gone, the second still answers 1.
        if (node && hitBox(*node).contains(point)) return i;
    }
    return std::nullopt;
}

std::optional<HeldItem> HeldItem::pickUp(const Node& layer, TagRange tags, Vec2 point) {
    const auto index = indexAt(layer, tags, point);
    if (!index) return std::nullopt;
    Node& node = *layer.childByTag(tags.first + *index);
    return HeldItem{node, *index, node.position(), node.z(), node.scaleXY()};
}

void HeldItem::putBack() const {
    node->setPosition(restPos);
    node->setZ(restZ);
    node->setScale(restScale);
}

}  // namespace zentaqo
