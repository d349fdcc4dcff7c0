// The two forms of a skeleton file, in the 3.8 layout that animation editors export.
#pragma once

#include <algorithm>
#include <cmath>

#include "bake/rig/skeleton.h"

namespace zentaqo::bake {

constexpr auto layoutVersion = "3.8.99";

// An animation lasts until its last key, so both end each one with a draw-order key that changes nothing.
std::string encodeBinary(const Skeleton& skeleton);
std::string encodeJson(const Skeleton& skeleton);

// White at this opacity, as 0xRRGGBBAA.
inline uint32_t fadedWhite(double opacity) {
    return 0xFFFFFF00 | static_cast<uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

}  // namespace zentaqo::bake
