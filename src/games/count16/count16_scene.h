// Game 16: sixteen fireflies are gathered in a jar.
#pragma once

#include "countscene/count_base_scene.h"
#include "engine/sprite.h"
#include "games/count16/firefly.h"

namespace zentaqo {

// Each catch switches touch off and its arrival at the dial switches it on again, so fireflies are
// counted singly.
class Count16Scene : public CountBaseScene {
public:
    Count16Scene();

private:
    void createNewGame() override;
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void addFireflies();
    void addJar();
    void putInJar(Firefly& firefly);
    void closeJar();

    Handle<Sprite> jar;
    // Set by onTouchBegan() and emptied by onTouchEnded(); while it is set, hint() shows nothing.
    Handle<Firefly> held;
};

}  // namespace zentaqo
