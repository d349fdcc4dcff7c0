// A node whose children show only where its stencil is drawn.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace zentaqo {

class ClippingNode : public Node {
public:
    /// The stencil covers the pixels whose alpha (0 to 1) is above the threshold.
    explicit ClippingNode(const std::string& stencilPicture, float alphaThreshold = 0);

    /// Placed like a child, but never seen itself.
    Sprite& stencil() { return stencil_; }
    const Sprite& stencil() const { return stencil_; }

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) const override;

private:
    Sprite stencil_;
    float alphaThreshold;
};

}  // namespace zentaqo
