#include "engine/clipping_node.h"

namespace zentaqo {

ClippingNode::ClippingNode(const std::string& stencilPicture, float alphaThreshold)
    : stencil_(stencilPicture), alphaThreshold(alphaThreshold) {}

void ClippingNode::drawWithChildren(DrawList& list, const Transform& toWorld) const {
    const int outer = list.maskLevel();
    list.setTarget(Target::RaiseMask, outer, alphaThreshold);
    stencil_.drawTree(list, toWorld);
    list.setTarget(Target::Picture, outer + 1);
    Node::drawWithChildren(list, toWorld);
    list.setTarget(Target::LowerMask, outer + 1, alphaThreshold);
    stencil_.drawTree(list, toWorld);
    list.setTarget(Target::Picture, outer);
}

}  // namespace zentaqo
