// Turns motions into keys.
#pragma once

#include "bake/rig/motion.h"

namespace zentaqo::bake {

// Plays motions of one property together (moves and turns add up, scales and fades multiply) and
// follows the result closely with few keys. No motions give no keys.
Timeline toTimeline(const std::vector<Motion>& motions, double seconds);

}  // namespace zentaqo::bake
