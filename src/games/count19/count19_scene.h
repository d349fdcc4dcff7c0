// Game 19: ladybugs crawl across the screen, more and more often, and nineteen of them are tapped.
#pragma once

#include <vector>

#include "countscene/count_base_scene.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Count19Scene : public CountBaseScene {
public:
    Count19Scene();

private:
    static constexpr float startSpawnInterval = 1.5f;
    static constexpr float minSpawnInterval = 0.7f;

    void createNewGame() override;
    void update(float seconds) override;
    void createBug();
    Vec2 pointBeyond(int edge) const;
    void removeBug(SkeletonNode& bug);
    void hint() override;

    /// No finger is followed, so that each of several can tap.
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
    void onFreeTouchEnded(const Touch& touch) override;
    void tapBug(SkeletonNode& bug);
    void burst(const Node& bug);

    float spawnTimer = 0;
    float spawnInterval = startSpawnInterval;
    std::vector<SkeletonNode*> bugs;  ///< those that crawl, the newest last
};

}  // namespace zentaqo
