// Compares points up to rounding.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/geometry.h"

namespace zentaqo {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.05f;
}

}  // namespace zentaqo
