// Game 11: a bee asks for one flower after another, and visits each of the eleven when the child finds it.
#pragma once

#include <vector>

#include "countscene/count_base_scene.h"
#include "countscene/wish_bubble.h"
#include "engine/skeleton/skeleton_node.h"
#include "games/count11/flower.h"

namespace zentaqo {

class Count11Scene : public CountBaseScene {
public:
    Count11Scene();

private:
    void createNewGame() override;
    void hint() override;
    void targetReached() override { bee->stopAllActions(); }
    // Any finger may tap, so none is followed.
    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
    void onFreeTouchEnded(const Touch& touch) override;

    void plantFlowers();
    Flower& flowerAt(int index) const;
    void chooseWanted();

    void createBee();
    void leaveHive();
    void patrol();
    void visit(const Flower& flower);
    void flyHome();
    void comeBack();
    /// At the bee's steady pace.
    float flightSeconds(Vec2 from, Vec2 to) const { return 1.5f * distance(from, to) / W; }

    Handle<WishBubble> bubble;
    Handle<SkeletonNode> bee;
    Vec2 hivePos;
    float treeScale = 0;
    float beeScale = 0;  ///< in flight; half of it in the hive

    std::vector<int> flowerKinds;  ///< in board order; a flower that was found loses its kind
    int targetKind = 0;
};

}  // namespace zentaqo
