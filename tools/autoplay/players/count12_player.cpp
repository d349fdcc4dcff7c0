#include <algorithm>

#include "autoplay/players.h"

namespace zentaqo {

// Holds a finger on the item nearest to the snake's head until it is swallowed.
void playCount12(Child& child) {
    const auto head = child.sprite("res/game/snake/head_");
    const auto items = child.sprites("res/game/snake/item_");
    if (!head || items.empty()) return;
    const auto fromHead = [&](const auto& item) { return distance(placeOf(*item), placeOf(*head)); };
    const auto nearest = std::ranges::min(items, {}, fromHead);

    child.press(placeOf(*nearest));
    child.waitUntil([&] { return !nearest; }, 1);
    child.lift();
    child.wait(0.5f);
}

}  // namespace zentaqo
