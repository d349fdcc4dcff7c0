// Game 18: a spaceship bursts eighteen meteorites.
#pragma once

#include <vector>

#include "countscene/count_base_scene.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"

namespace zentaqo {

/// The game layer holds only the sky, and scrolls; the play is on the scene itself.
class Count18Scene : public CountBaseScene {
public:
    Count18Scene();

private:
    void createNewGame() override;
    void hint() override;
    void update(float seconds) override;
    void onTouchEnded(const Touch& touch) override;

    void startScrolling();
    void wrapTile();
    void createItem();

    void hit(Sprite& meteor);
    Sprite& fireBeamAt(Vec2 point);
    void blast(Sprite& meteor);
    void flyAway();

    float tileW = 0;
    int bgShiftCount = 0;
    Handle<SkeletonNode> ship;
    Vec2 nosePos;
    float spawnTimer = 0;
    std::vector<Handle<Sprite>> meteors;  ///< those that can still be hit, the newest last
};

}  // namespace zentaqo
