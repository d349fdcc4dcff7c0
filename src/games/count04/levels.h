// The five landscapes of hide and seek: where their scenery stands and where an animal may hide. Points are
// pixels of the landscape's picture, from its bottom left corner, and may lie outside it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace zentaqo {

struct SceneryObject {
    Vec2 centre;
    int z = 0;
    std::optional<Vec2> pivot;  ///< it sways about this pixel of its own picture; without one it stands still
};

struct HidingSpot {
    std::string_view animal;
    Vec2 centre;
    int z = 0;
    float width = 0;
    bool flipX = false;
};

struct HidingLevel {
    std::array<int, 2> bgLayerZ;
    std::span<const SceneryObject> objects;
    std::span<const HidingSpot> spots;
};

inline constexpr int hidingLevelCount = 5;
extern const std::array<HidingLevel, hidingLevelCount> hidingLevels;

}  // namespace zentaqo
