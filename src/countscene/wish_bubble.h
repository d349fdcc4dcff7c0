// The speech bubble in which a creature shows what it wants next.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace zentaqo {

class WishBubble : public Sprite {
public:
    /// Empty, and at scale 0 until it opens.
    explicit WishBubble(const std::string& path);

    void openAfter(float seconds, float fullScale);
    /// The first wish. `centre` is in the bubble's pixels, and `heightShare` is of the bubble's height.
    void showWish(const std::string& picture, Vec2 centre, float heightShare);
    /// Fades over to another picture of the same size.
    void changeWish(const std::string& picture);

private:
    Handle<Sprite> wish;
};

}  // namespace zentaqo
