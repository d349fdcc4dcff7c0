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
    Vec2 objectPos;  ///< of its centre
    int objectZ = 0;
    /// It sways about this pixel of its own picture; without one it stands still.
    std::optional<Vec2> objectPivot;
};

struct HidingSpot {
    std::string_view spotAnimal;
    Vec2 spotPos;  ///< of the animal's centre
    int spotZ = 0;
    float spotSize = 0;  ///< the animal's width
    bool spotFlipX = false;
};

struct HidingLevel {
    std::array<int, 2> bgLayerZ;
    std::span<const SceneryObject> objects;
    std::span<const HidingSpot> spots;
};

inline constexpr int hidingLevelCount = 5;
extern const std::array<HidingLevel, hidingLevelCount> hidingLevels;

}  // namespace zentaqo
