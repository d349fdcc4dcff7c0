#include "autoplay/players.h"
#include "engine/text.h"
#include "games/count05/count05_scene.h"

namespace zentaqo {

// Drags the first arm that is not in its place there.
void playCount5(Child& child) {
    const auto starfish = child.sprite("res/game/starfish/starfish.png");
    if (!starfish) return;
    for (int i = 0; i < Count5Scene::armCount; ++i) {
        const Vec2 arm = placeOf(*child.sprite(concat("res/game/starfish/starfish_", i)));
        const Vec2 slot = starfish->toWorld(Count5Scene::pieceSlots.at(i));
        if (distance(arm, slot) > 1) return child.drag(arm, slot);
    }
}

}  // namespace zentaqo
