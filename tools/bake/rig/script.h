// Reads a .rig file into its animations, each still a list of lines.
#pragma once

#include "bake/text.h"

namespace zentaqo::bake {

// One line of an animation: `legA,legB swing 30 phase=0.5`.
struct Direction {
    std::vector<std::string> parts;
    std::string verb;
    std::vector<std::string> arguments;
    std::string place;
    // A file that serves several drawings may name parts that this one lacks.
    bool isShared = false;
};

struct Routine {
    std::string name;
    double seconds = 0;
    std::vector<Direction> directions;
};

struct Script {
    std::vector<Routine> animations;
    std::string text;  // of the file and all that it includes
};

Script readScript(const Path& file, bool isShared);

}  // namespace zentaqo::bake
