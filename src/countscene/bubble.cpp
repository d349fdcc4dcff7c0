/*
 * Adds a waiting bubble to a layer and makes the step that later pops it with a sound.
 */
#include "countscene/bubble.h"

#include "app/game_application.h"

namespace zentaqo {

SkeletonNode& addBubble(Node& layer, Vec2 centre, float scale) {
    auto& bubble = layer.add<SkeletonNode>({.z = 40}, "res/effect/bubble_pop.json");
    bubble.setPosition(centre);
    bubble.setScale(scale);
    bubble.setTimeScale(1.25f);
    return bubble;
}

Action popBubble(SkeletonNode& bubble) {
    // The step may run after the bubble has been removed, so it holds a handle and checks it; the
    // sound plays either way.
    return [bubble = Handle(bubble)] {
        if (bubble) bubble->playOnce("pop");
        GameApplication::playSound("res/snd/show.mp3");
    };
}

}  // namespace zentaqo
