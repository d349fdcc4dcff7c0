// Game 14: fourteen eggs are caught in a basket.
#pragma once

#include "countscene/count_base_scene.h"
#include "engine/sprite.h"

namespace zentaqo {

class Count14Scene : public CountBaseScene {
public:
    Count14Scene();

private:
    void createNewGame() override;
    void update(float seconds) override;
    void hint() override;
    Vec2 dialCentre() const override { return dialBox().centre(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void addHens();
    void addBasket();
    void moveBasketTo(float x);

    void createEgg();
    int freeEggTag();
    void testEgg(Node& egg);
    void catchEgg(Node& egg);
    void bounce(Node& egg);

    Handle<Sprite> basket;       ///< the parent of the caught eggs
    Handle<Sprite> basketFront;  ///< over all eggs, caught or falling
    float eggTimer = 0;          ///< seconds since the last egg
    int eggSlots = 0;            ///< how many tags the falling eggs have needed so far
};

}  // namespace zentaqo
