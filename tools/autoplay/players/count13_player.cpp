#include "autoplay/players.h"

namespace zentaqo {

// Taps a ladybug. While the trunk is closed, that makes the woodpecker peck.
void playCount13(Child& child) {
    for (const auto& bug : child.skeletons("res/game/wp/ladybug")) {
        if (!child.canTouch(placeOf(*bug))) continue;
        child.tap(placeOf(*bug));
        return child.wait(0.5f);
    }
}

}  // namespace zentaqo
