#include "countscene/ladybug.h"

#include "engine/text.h"

namespace zentaqo {

Ladybug::Ladybug(Color shell, float height) : SkeletonNode(concat(filePrefix, ".skel")) {
    loop("Idle");
    setScale(scaleForHeight(height));
    setColor(shell);
    // The face keeps its own colours, or a dark tint would drown it.
    for (const char* slot : {"leftWing", "rightWing", "leftFeeler", "rightFeeler"}) confineTintTo(slot);
}

}  // namespace zentaqo
