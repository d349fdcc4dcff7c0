#include <algorithm>

#include "autoplay/players.h"

namespace zentaqo {

// Taps the head end of an animal that is clear of the quest bar and the buttons, or pans towards it.
void playCount4(Child& child) {
    const auto landscape = child.sprite("res/game/peek/level");
    if (!landscape) return;
    const Size view = child.view();
    for (const auto& animal : child.sprites("res/game/peek/img/")) {
        if (animal->parent() != landscape->parent()) continue;  // a picture on a card

        const Vec2 head = boxOf(*animal).at(0.5f, 0.9f);
        const bool inSight = head.y > 0.22f * view.height && head.y < 0.9f * view.height;
        if (inSight && child.canTouch(head)) return child.tap(head);

        const Vec2 middle = view.at(0.5f, 0.5f);
        const float longestPull = 0.4f * view.height;
        return child.drag(
            middle, middle + Vec2{0, std::clamp(0.4f * view.height - head.y, -longestPull, longestPull)});
    }
}

}  // namespace zentaqo
