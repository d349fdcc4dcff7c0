// Game 8: a monster is fed the eight foods it asks for.
#pragma once

#include <string>
#include <vector>

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"
#include "countscene/wish_bubble.h"
#include "games/count08/monster.h"

namespace zentaqo {

// Splits the round into small setup and feeding steps that share the fields below. A new touch and
// a free-moving one take the same route through pickUp, and its answer becomes theirs, so a change
// to pickUp affects both. `held` is optional because there are times when no food is in hand.
class Count8Scene : public CountBaseScene {
public:
    Count8Scene();

private:
    float introGroundY() const override { return floorY; }
    void createNewGame() override;
    void hint() override;
    void targetReached() override;

    bool onTouchBegan(const Touch& touch) override { return pickUp(touch.location); }
    bool onFreeTouchMoved(const Touch& touch) override { return pickUp(touch.location); }
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void chooseFoods();
    void raiseTable();
    void raiseMonster();
    void sinkMonster();
    void growBubble();
    void serveFoods(const Sprite& table);
    void askForFirstFood();

    bool pickUp(Vec2 point);
    void feed(const HeldItem& food);
    void countFood();
    void askForNextFood();
    std::string foodPicture(int variant) const;

    // Const and without a default, so the constructor has to set it in its initialiser list;
    // introGroundY reads it.
    const float floorY;
    int monsterType = 0;
    int foodKind = 0;
    std::vector<int> foods;  ///< the variant at each place of the table, or `eaten`
    int wantedFood = 0;
    std::optional<HeldItem> held;
    Handle<Monster> monster;
    Handle<WishBubble> bubble;
};

}  // namespace zentaqo
