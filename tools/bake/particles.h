// Particle definitions, from lines such as `life 0.6 ~0.2`.
#pragma once

#include "bake/job.h"

namespace zentaqo::bake {

Job particlesJob(const Path& source);

}  // namespace zentaqo::bake
