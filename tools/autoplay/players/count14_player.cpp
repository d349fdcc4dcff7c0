#include <algorithm>

#include "autoplay/players.h"

namespace zentaqo {

// Slides the basket under an egg that is still above it, each time with another part of its opening.
void playCount14(Child& child) {
    const auto basket = child.sprite("basket.png");
    if (!basket) return;
    const Vec2 centre = centreOf(*basket);
    const Vec2 grip{std::clamp(centre.x, 1.f, child.view().width - 1), centre.y};
    const float aside =
        0.11f * boxOf(*basket).width * static_cast<float>(std::ssize(basket->children()) % 5 - 2);
    for (const auto& egg : child.sprites("egg_")) {
        const bool falling = egg->parent() != basket.get() && boxOf(*egg).y > boxOf(*basket).top();
        if (falling) return child.drag(grip, {centreOf(*egg).x + aside, grip.y}, 0.2f);
    }
}

}  // namespace zentaqo
