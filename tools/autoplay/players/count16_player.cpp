#include "autoplay/players.h"

namespace zentaqo {

// Carries a firefly that is still on the wing to the jar.
void playCount16(Child& child) {
    const auto jar = child.sprite("res/game/firefly/jar.png");
    if (!jar) return;
    for (const auto& firefly : child.skeletons("res/game/firefly/firefly")) {
        if (firefly->animation() == "Fly" && child.canTouch(placeOf(*firefly)))
            return child.drag(placeOf(*firefly), centreOf(*jar));
    }
}

}  // namespace zentaqo
