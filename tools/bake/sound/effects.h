// Sound effects, from a table of recipes.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

std::vector<Job> effectJobs(const Path& table);

}  // namespace zentaqo::bake
