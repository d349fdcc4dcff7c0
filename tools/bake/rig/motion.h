// What one line of an animation does to a part over time.
#pragma once

#include <functional>

#include "bake/rig/script.h"
#include "bake/rig/skeleton.h"

namespace zentaqo::bake {

enum class Property { Rotation, Position, Scale, Opacity };

struct Motion {
    Property property;
    std::function<Point(double time)> valueAt;
    std::vector<double> keyTimes;  // where it may turn sharply or jump
};

Motion readMotion(const Direction& direction, double seconds);

// The `time:image` keys of an `image` line.
std::map<double, std::string> readImageKeys(const Direction& direction, double seconds);

}  // namespace zentaqo::bake
