// Rectangles of colour, anchored at their bottom left corner.
#pragma once

#include "engine/node.h"

namespace zentaqo {

class GradientLayer : public Node {
public:
    GradientLayer(Color top, Color bottom, Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    Color top;
    Color bottom;
};

class ColorLayer : public GradientLayer {
public:
    /// The colour's alpha becomes the layer's opacity.
    ColorLayer(Color color, Size size);
};

}  // namespace zentaqo
