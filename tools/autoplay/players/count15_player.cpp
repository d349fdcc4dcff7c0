#include "autoplay/players.h"

namespace zentaqo {

// When the line is in, taps a fish that is well in view.
void playCount15(Child& child) {
    if (child.sprite("res/game/fishing/luoi")) return;
    for (const auto& fish : child.skeletons("res/game/fishing/fish_")) {
        const Vec2 centre = centreOf(*fish);
        const bool inView = std::abs(centre.x / child.view().width - 0.5f) < 0.35f;
        if (inView && fish->rotation() == 0) return child.tap(centre);
    }
}

}  // namespace zentaqo
