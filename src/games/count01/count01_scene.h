// Game 1: one tap eats a banana or an apple, or cracks an egg.
#pragma once

#include "countscene/count_base_scene.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Count1Scene : public CountBaseScene {
public:
    static constexpr int foodTag = 1;

    Count1Scene();

private:
    void createNewGame() override;
    void serveFood();
    void hint() override;

    /// No finger is followed, so a hand that rests on the screen does not block the tap.
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
    void onFreeTouchEnded(const Touch& touch) override;

    Handle<SkeletonNode> food;
    int kind = 0;
};

}  // namespace zentaqo
