#include "autoplay/players.h"

namespace zentaqo {

// While the bee flies about, finds the flower whose bloom the bubble shows.
void playCount11(Child& child) {
    const auto bee = child.skeleton("res/anim/items/bee");
    if (!bee || bee->animation() != "Fly") return;

    const auto& wish = dynamic_cast<const Sprite&>(*child.sprite("res/game/bee/quiz")->children().front());
    const auto flower = child.sprite(wish.picture().substr(0, wish.picture().rfind("s.png")) + ".png");
    child.tap(boxOf(*flower).at(0.5f, 0.7f));
}

}  // namespace zentaqo
