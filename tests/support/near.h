// Compares points up to rounding.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/geometry.h"

namespace zentaqo {

// GoogleTest finds this through the point's namespace, and failures then show coordinates instead
// of bytes.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

// Measures the straight-line distance, and is looser than `isAt`, which compares each coordinate
// to within 0.002.
MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.05f;
}

inline auto isAt(float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 0.002f), testing::FloatNear(y, 0.002f));
}

inline auto isBox(float x, float y, float width, float height) {
    return testing::AllOf(testing::Property(&Rect::origin, isAt(x, y)),
                          testing::Property(&Rect::size, isAt(width, height)));
}

}  // namespace zentaqo
