/*
 * Intersects rectangles, finds the box around a transformed one and inverts affine maps.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace zentaqo {

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Apart, the extent goes negative: spans 0 to 10 and 12 to 17 give 10 - 12 = -2.
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Each mapped side moves the left or bottom edge only where it points in a negative direction.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                     Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
    // Undoing p = A * q + origin gives q = A⁻¹ * p - A⁻¹ * origin, so the axes must be inverted
    // first.
    result.origin = -result.applyToOffset(origin);
    return result;
}

}  // namespace zentaqo
