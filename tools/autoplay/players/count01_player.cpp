/*
 * Taps the food once it stands idle and can be touched.
 */
#include "autoplay/players.h"

namespace zentaqo {

void playCount1(Child& child) {
    const auto food = child.skeleton("res/anim/items/");
    if (food && food->animation() == "Idle" && child.canTouch(centreOf(*food))) child.tap(centreOf(*food));
}

}  // namespace zentaqo
