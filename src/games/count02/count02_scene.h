// Game 2: two flowers grow, step by step, for as long as the child holds the sprinkler beside them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "countscene/count_base_scene.h"
#include "engine/skeleton/skeleton_node.h"
#include "games/count02/sprinkler.h"

namespace zentaqo {

class Count2Scene : public CountBaseScene {
public:
    /// The flowers are tagged 0 and 1, from the left.
    static constexpr int flowerCount = 2;
    static constexpr int sprinklerTag = 10;

    Count2Scene();

private:
    struct Watering {
        int flower;
        Sprinkler::Towards side;
    };

    void createNewGame() override;
    void plantFlower(int index, int kind);
    void bringSprinkler();
    void stepCompleted(int index, const std::string& step);
    void targetReached() override { parkSprinkler(); }
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { parkSprinkler(); }
    std::optional<Watering> wateringFrom(Vec2 point) const;
    void stopWatering();
    void parkSprinkler();

    float flowerX(int index) const;
    SkeletonNode& flower(int index) const { return *gameLayer.childByTag<SkeletonNode>(index); }

    Handle<Sprinkler> sprinkler;
    Vec2 restPos;
    float sprinklerWidth = 0;                      ///< upright; the unit of the watering zones
    std::array<bool, flowerCount> flowerPaused{};  ///< the flower stops at the end of the step it is in
};

}  // namespace zentaqo
