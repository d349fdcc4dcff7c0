// The soap bubble out of which a play object appears.
#pragma once

#include "engine/action.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

/// It waits, in front of the play objects, until it is popped.
SkeletonNode& addBubble(Node& layer, Vec2 centre, float scale);

/// A step that pops the bubble, with its sound. Nothing of it shows afterwards.
Action popBubble(SkeletonNode& bubble);

}  // namespace zentaqo
