/*
 * Draws a rectangle as one untextured quad with a colour for its top corners and one for its
 * bottom corners, both shaded by the node's tint and opacity.
 */
#include "engine/layers.h"

#include "engine/draw_list.h"

namespace zentaqo {

GradientLayer::GradientLayer(Color top, Color bottom, Size size) : top(top), bottom(bottom) {
    setContentSize(size);
}

void GradientLayer::draw(DrawList& list, const Transform& toWorld) const {
    const Color upper = shade(top);
    const Color lower = shade(bottom);
    if (upper.a == 0 && lower.a == 0) return;
    const auto corner = [&](float fx, float fy, Color color) {
        return Vertex{toWorld.apply(contentSize().at(fx, fy)), {}, color};
    };
    list.addQuad(nullptr, upper.a == 255 && lower.a == 255 ? Blend::Opaque : Blend::Normal,
                 {corner(0, 0, lower), corner(1, 0, lower), corner(1, 1, upper), corner(0, 1, upper)});
}

ColorLayer::ColorLayer(Color color, Size size)
    : GradientLayer(color.withAlpha(255), color.withAlpha(255), size) {
    // The base colours are opaque because `shade` multiplies alpha by opacity; keeping an alpha of
    // 128 in both would give 128 * 128 / 255 = 64.
    setOpacity(color.a);
}

}  // namespace zentaqo
