// The soft entrance of a picture that has just been added.
#pragma once

#include "engine/actions.h"
#include "engine/node.h"

namespace zentaqo {

/// Makes the node transparent at once, and fades it in after `wait` seconds.
inline void appear(Node& node, float seconds, float wait = 0) {
    node.setOpacity(0);
    node.run(after(wait, fadeIn(seconds)));
}

}  // namespace zentaqo
