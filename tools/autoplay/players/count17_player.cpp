/*
 * Looks for the first vegetable that is not in the wagon yet and can be touched, and carries it
 * there in one unbroken touch, at most one per call.
 */
#include "autoplay/players.h"

namespace zentaqo {

// Takes a vegetable by its leaves, pulls it straight up, and brings it to the wagon.
void playCount17(Child& child) {
    const auto wagon = child.skeleton("res/game/farm/wag");
    if (!wagon || wagon->animation() != "Idle") return;
    for (const char* kind : {"res/game/farm/carrot", "res/game/farm/beet", "res/game/farm/radish"}) {
        for (const auto& vegetable : child.sprites(kind)) {
            const float height = boxOf(*vegetable).height;
            const Vec2 toLeaves{0, 0.25f * height};
            const Vec2 leaves = placeOf(*vegetable) + toLeaves;
            if (vegetable->parent() == wagon.get() || !child.canTouch(leaves)) continue;

            // The same offset as at the leaves: a vegetable 100 high is held 25 above its place,
            // so that place should end up at the wagon's centre.
            const Vec2 aboveWagon = centreOf(*wagon) + toLeaves;
            child.press(leaves);
            child.slideTo(leaves + Vec2{0, 0.6f * height});
            child.slideTo(aboveWagon);
            child.lift();
            child.wait(0.5f);
            return;
        }
    }
}

}  // namespace zentaqo
