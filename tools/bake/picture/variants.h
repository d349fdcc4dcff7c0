// The pictures that one drawing stands for: itself, or one for each row of its table.
#pragma once

#include "bake/text.h"

namespace zentaqo::bake {

struct Variant {
    Path source;
    Path output;
    std::string frame;  // its name in a sheet
    std::string skin;   // its name in a rig
    std::string svg;    // self-contained
};

// None for a drawing that only lends its parts.
std::vector<Variant> readVariants(const Path& source);

}  // namespace zentaqo::bake
