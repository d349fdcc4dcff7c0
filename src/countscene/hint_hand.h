// The hand that shows a child who does not act what to do.
#pragma once

#include "countscene/count_config.h"
#include "engine/sprite.h"

namespace zentaqo {

class HintHand : public Sprite {
public:
    static constexpr Place place{.z = 1000, .tag = 2011};

    explicit HintHand(Size view);

    /// Comes in from off the screen, presses at `from`, drags to `to` if the gesture does, and fades.
    void perform(Gesture gesture, Vec2 from, Vec2 to);

private:
    Size view;
};

}  // namespace zentaqo
