#include "autoplay/players.h"

namespace zentaqo {

// Taps a meteorite that is well ahead of the ship, and clear of the buttons at the right edge.
void playCount18(Child& child) {
    const float width = child.view().width;
    for (const auto& meteorite : child.sprites("res/game/spaceship/meteorite_")) {
        const Vec2 centre = centreOf(*meteorite);
        if (centre.x < 0.45f * width || centre.x > 0.7f * width) continue;
        child.tap(centre);
        child.wait(0.4f);
        return;
    }
}

}  // namespace zentaqo
