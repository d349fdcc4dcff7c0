// A ladybug of game 13. It walks straight ahead, and turns back whenever it leaves the cavity.
#pragma once

#include "countscene/ladybug.h"
#include "games/count13/cavity.h"

namespace zentaqo {

class TrunkBug : public Ladybug {
public:
    /// Of a random size, colour and heading.
    TrunkBug(const Cavity& cavity, Vec2 seat, float viewHeight);

    /// Takes its last steps, no longer minding the cavity, and tells where they end.
    Vec2 getCaught();

private:
    TrunkBug(const Cavity& cavity, Vec2 seat, float height, Color shell);

    enum class Doing { Walking, Turning, Returning };

    void update(float seconds) override;
    void walk();
    void turnBack();
    Vec2 placeAfter(float seconds) const;

    const Cavity& cavity;
    Doing doing = Doing::Walking;
};

}  // namespace zentaqo
