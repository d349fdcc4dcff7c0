#include "autoplay/players.h"

namespace zentaqo {

// Brings a fruit from the trees to the basket.
void playCount20(Child& child) {
    const auto basket = child.sprite("res/game/harvest/basket");
    if (!basket) return;
    for (const auto& fruit : child.sprites("res/game/harvest/fruit_")) {
        if (fruit->parent() == basket.get() || !child.canTouch(centreOf(*fruit))) continue;
        child.drag(centreOf(*fruit), centreOf(*basket));
        child.wait(0.3f);
        return;
    }
}

}  // namespace zentaqo
