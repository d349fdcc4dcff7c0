#include "autoplay/players.h"

namespace zentaqo {

// Reads the bubble, finds the same picture on the table and carries it to where the mouth is drawn.
void playCount8(Child& child) {
    const auto bubble = child.sprite("res/game/eat/quiz.png");
    const auto monster = child.skeleton("res/game/eat/monster_");
    if (!bubble || !monster || bubble->children().empty()) return;

    const auto& wish = dynamic_cast<const Sprite&>(*bubble->children().front());
    const auto food = child.sprite(wish.picture());
    const auto mouth = monster->bonePosition("mouth");
    if (!food || food.get() == &wish || !mouth) return;
    child.drag(centreOf(*food), monster->toWorld(*mouth));
    child.wait(0.5f);
}

}  // namespace zentaqo
