// The celebration after the last count: fifty balloons to pop or, one time in three, twenty-one firecrackers.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace zentaqo {

class Reward {
public:
    static constexpr float seconds = 8;

    /// Chooses what will rise, so that it can load while the child plays. The balloons go into `parent` at
    /// `z`.
    Reward(Node& parent, int z, Size view);

    bool isFireworkMode() const { return fireworkMode; }
    void preload() const;
    /// The releases are timed on `scene`; fireworks get a dimmed sky in `dimParent`.
    void start(Node& scene, Node& dimParent);
    /// Pops every balloon under this point of the scene, the newest first.
    void popAt(Vec2 location);

private:
    std::string picturePrefix() const;
    void createBalloon();
    void balloonPop(Sprite& balloon);

    Node& parent;
    int z;
    Size view;
    bool fireworkMode;
    int balloonSet;
    std::vector<Handle<Sprite>> balloons;
};

}  // namespace zentaqo
