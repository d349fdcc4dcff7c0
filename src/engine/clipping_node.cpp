/*
 * Draws the stencil as a mask and then the node's ordinary drawing through it, both under the same
 * transform.
 */
#include "engine/clipping_node.h"

namespace zentaqo {

ClippingNode::ClippingNode(const std::string& stencilPicture, float alphaThreshold)
    : stencil_(stencilPicture), alphaThreshold(alphaThreshold) {}

void ClippingNode::drawWithChildren(DrawList& list, const Transform& toWorld) const {
    list.addClipped([&] { stencil_.drawTree(list, toWorld); }, alphaThreshold,
                    [&] { Node::drawWithChildren(list, toWorld); });
}

}  // namespace zentaqo
