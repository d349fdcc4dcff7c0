// Reads every source and works out the jobs that make the asset tree.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

struct Plan {
    std::vector<Job> jobs;
    std::vector<Problem> problems;
};

Plan planBake(const Path& art);

}  // namespace zentaqo::bake
