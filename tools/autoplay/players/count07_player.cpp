#include "autoplay/players.h"

namespace zentaqo {

// Taps a paint whose letter is still on the rainbow, and then that letter.
void playCount7(Child& child) {
    for (const auto& paint : child.sprites("res/game/rainbow/white_circle")) {
        const auto& ownLetter = dynamic_cast<const Sprite&>(*paint->children().front());
        for (const auto& letter : child.sprites(ownLetter.picture())) {
            if (letter.get() == &ownLetter) continue;
            const Vec2 onBand = centreOf(*letter);
            child.tap(centreOf(*paint));
            child.tap(onBand);
            return child.wait(0.2f);
        }
    }
}

}  // namespace zentaqo
