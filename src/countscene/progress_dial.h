// The quarter dial in the top right corner, which fills as the child counts and shows the count.
#pragma once

#include "engine/sprite.h"

namespace zentaqo {

class Label;

class ProgressDial : public Sprite {
public:
    static constexpr char folder[] = "res/game/menu/progress/";

    /// Fades in, `height` high, with its top right corner on `corner`.
    ProgressDial(Vec2 corner, double height);

    void show(int count, int target);

private:
    // Both belong to children of the dial, which never go.
    Sprite* progressStencil;
    Label* countLabel;
};

}  // namespace zentaqo
