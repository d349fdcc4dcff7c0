// Game 12: a snake follows the finger and swallows twelve things.
#pragma once

#include <optional>

#include "countscene/count_base_scene.h"
#include "games/count12/scatter.h"
#include "games/count12/snake.h"

namespace zentaqo {

// Keeps the grid, the snake and the time since the last steering. `snake` is empty until build
// makes it, and the touch handlers, update and targetReached use it unchecked, so none of them may
// run before that.
class Count12Scene : public CountBaseScene {
public:
    Count12Scene();

private:
    void createNewGame() override;
    void build();
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { snake->stop(); }
    void steer(Vec2 finger);

    void update(float seconds) override;
    void snakeEat();
    void targetReached() override { snakeRandomMove(); }
    void snakeRandomMove();

    const SnakeGrid grid{visibleSize};
    int snakeSkin = 0;
    std::optional<Snake> snake;
    float timeSinceSteer = 0;
};

}  // namespace zentaqo
