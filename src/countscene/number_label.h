// The outlined numeral that the dial and the intro's vehicles show.
#pragma once

#include <array>

#include "engine/label.h"

namespace zentaqo {

inline constexpr std::array<Color, 9> labelColors{{
    {255, 0, 0},
    {110, 40, 0},
    {0, 255, 255},
    {255, 0, 255},
    {120, 0, 255},
    {255, 255, 0},
    {255, 130, 0},
    {0, 50, 255},
    {35, 220, 0},
}};

/// In a random one of `labelColors`, scaled to `height` in the parent's units.
Label& addNumberLabel(Node& parent, int number, Vec2 position, double height);

/// The scale at which `node` is `height` high, worked out in double precision; 1 for an empty node.
float preciseScaleForHeight(const Node& node, double height);

}  // namespace zentaqo
