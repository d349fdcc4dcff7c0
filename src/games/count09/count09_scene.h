// Game 9: the gate breaks, and nine animals, tapped one by one, jump through the gateway.
#pragma once

#include <vector>

#include "countscene/count_base_scene.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Count9Scene : public CountBaseScene {
public:
    Count9Scene();

private:
    void createNewGame() override;
    void onTouchEnded(const Touch& touch) override;
    void hint() override;
    void rewardBegins() override;

    void breakGate();
    void createItem();
    void letThrough();

    /// The point above the animal's feet at this share of its height.
    Vec2 onAnimal(float heightShare) const;

    Handle<SkeletonNode> animal;  ///< the newest
    std::vector<Handle<SkeletonNode>> animals;
};

}  // namespace zentaqo
