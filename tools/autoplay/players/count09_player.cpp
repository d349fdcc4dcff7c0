#include "autoplay/players.h"

namespace zentaqo {

// The newest animal is the frontmost; it is ready once it stands still.
void playCount9(Child& child) {
    const auto animal = child.skeleton("res/game/sheep/");
    if (animal && animal->animation() == "Idle" && child.canTouch(centreOf(*animal)))
        child.tap(centreOf(*animal));
}

}  // namespace zentaqo
