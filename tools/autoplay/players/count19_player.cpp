#include "autoplay/players.h"

namespace zentaqo {

// Waits for a little crowd of ladybugs, and taps the oldest one in reach.
void playCount19(Child& child) {
    auto bugs = child.skeletons("res/game/wp/ladybug");
    std::erase_if(bugs, [&](const auto& bug) { return !child.canTouch(placeOf(*bug)); });
    if (bugs.size() < 3) return;
    child.tap(placeOf(*bugs.front()));
    child.wait(0.5f);
}

}  // namespace zentaqo
