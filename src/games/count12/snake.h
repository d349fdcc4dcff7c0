// The snake of game 12: a head that crawls, and body parts that follow it one behind the other.
#pragma once

#include <functional>
#include <vector>

#include "engine/sprite.h"
#include "games/count12/scatter.h"

namespace zentaqo {

class Snake {
public:
    static constexpr int skins = 4;

    /// Lies in the middle of the grid, head down. Its parts are children of `layer`, which must keep them.
    Snake(Node& layer, const SnakeGrid& grid, int snakeSkin);

    Vec2 position() const { return snakeHead().position(); }
    float heading() const { return snakeHead().rotation(); }
    bool isEating() const { return eating; }

    /// `speed` is in view units a second.
    void crawlTo(
        Vec2 point, float speed, std::function<void()> arrived = [] {});
    void stop() { snakeHead().stopAllActions(); }
    /// Draws the body up behind the head.
    void follow();
    /// Lies still while a bulge runs down the body, and grows by a part when that reaches the tail.
    void swallow(std::function<void()> grown);

private:
    Sprite& snakeHead() const { return *segments.front(); }
    int snakeLength() const { return static_cast<int>(segments.size()) - 1; }
    Sprite& addBodyPart(int z, Vec2 position);
    void grow();

    Node& layer;
    const float spacing;
    const int snakeSkin;
    float partScale = 0;
    std::vector<Sprite*> segments;  ///< the head, then the body from neck to tail
    float stepTime = 0.05f;         ///< seconds for a part to swell; shorter with every swallow
    bool eating = false;
};

}  // namespace zentaqo
