#include "autoplay/players.h"

namespace zentaqo {

// Carries a blob to where the bear's mouth is drawn.
void playCount10(Child& child) {
    const auto blob = child.sprite("res/game/bear/honey.png");
    const auto bear = child.skeleton("res/game/bear/bear_honey");
    if (!blob || !bear || !child.canTouch(centreOf(*blob))) return;
    if (const auto mouth = bear->bonePosition("mouth")) child.drag(centreOf(*blob), bear->toWorld(*mouth));
}

}  // namespace zentaqo
