// Files that go into the asset tree as they are, such as the fonts.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

// `table` has the columns `out` and `from`.
std::vector<Job> copyJobs(const Path& table);

}  // namespace zentaqo::bake
