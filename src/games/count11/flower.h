// One flower of the bee's garden. It stands on its position and sways.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace zentaqo {

class Flower : public Sprite {
public:
    static constexpr int kindCount = 16;

    explicit Flower(int kind);

    /// The bloom alone, as the bee asks for it.
    static std::string smallPicture(int kind);
    int kind() const { return kind_; }
    /// Where the bee lands, in the scene.
    Vec2 headPoint() const;
    /// Only the middle half of the picture counts, since the rows overlap.
    bool isHitBy(Vec2 point) const;

    /// Flashes red and wobbles: this is not the one.
    void refuse();

private:
    int kind_;
};

}  // namespace zentaqo
