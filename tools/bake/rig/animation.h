// Applies an animation's lines to a drawing's parts, giving keys for its bones and slots.
#pragma once

#include "bake/rig/cutting.h"
#include "bake/rig/script.h"

namespace zentaqo::bake {

// The parts of `cutting` are the bones and its layers the slots.
Animation animate(const Routine& routine, const Cutting& cutting);

// The attachment that a layer shows while nothing is keyed; empty for none.
std::string attachmentAtRest(const Layer& layer, const Cutting& cutting);

}  // namespace zentaqo::bake
