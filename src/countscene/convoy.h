// A tractor with a wagon behind it, as the intro and the vegetable harvest drive them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

struct ConvoyPlan {
    std::string wagonFile;
    std::span<const int> wagonSkins;  ///< one is drawn
    float groundY = 0;
    bool drivesRight = false;
    Place tractorPlace;
    Place wagonPlace;
};

struct Convoy {
    /// Both wait just off the screen, playing "Run".
    static Convoy add(Node& parent, const ConvoyPlan& plan);

    /// Loops the animation on both.
    void loop(const std::string& animation) const;

    Handle<SkeletonNode> tractor;
    Handle<SkeletonNode> wagon;
    Vec2 wayToCentre;  ///< the move that brings the whole convoy to the middle of the screen
};

}  // namespace zentaqo
