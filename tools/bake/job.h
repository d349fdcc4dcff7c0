// The unit of baking: a few files that are made together.
#pragma once

#include <functional>

#include "bake/text.h"

namespace zentaqo::bake {

struct Job {
    std::vector<Path> sources;
    std::vector<Path> outputs;  // inside the asset tree
    // All that the outputs depend on. While it stays the same, the job is not run again.
    std::string ingredients;
    // Is given `outputs` as full paths, in folders that exist.
    std::function<void(const std::vector<Path>& files)> make;
};

struct Problem {
    Path source;
    std::string reason;
};

}  // namespace zentaqo::bake
