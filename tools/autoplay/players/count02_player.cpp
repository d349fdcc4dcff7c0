#include "autoplay/players.h"

namespace zentaqo {

// Waters both flowers from the middle of the screen. A flower that is on its last step finishes by itself.
void playCount2(Child& child) {
    const auto sprinkler = child.sprite("res/game/flower/sprinkler_");
    if (!sprinkler || boxOf(*sprinkler).y < 0) return;
    const float reach = 0.72f * boxOf(*sprinkler).width;
    const Vec2 middle = child.view().at(0.5f, 0.7f);

    child.press(placeOf(*sprinkler));
    for (const auto& flower : child.skeletons("res/anim/items/flower_")) {
        if (!flower) break;
        const float x = placeOf(*flower).x;
        child.slideTo({x < middle.x ? x + reach : x - reach, middle.y});
        child.waitUntil([&] { return !flower || flower->isPaused() || flower->animation() == "Step_3"; }, 4);
    }
    child.lift();
    child.wait(1);
}

}  // namespace zentaqo
