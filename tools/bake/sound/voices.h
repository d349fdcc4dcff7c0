// The spoken numbers, from a table of words or recordings.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

std::vector<Job> voiceJobs(const Path& table);

}  // namespace zentaqo::bake
