// Game 10: a bear is fed ten blobs of honey.
#pragma once

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Count10Scene : public CountBaseScene {
public:
    Count10Scene();

private:
    void createNewGame() override;
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void addHive();
    void fillCells(const Sprite& hive);
    void addBear();
    void locateMouth();
    void eat(Node& blob);

    Handle<SkeletonNode> bear;
    Rect mouthRect;  ///< fixed once the bear has slid in
    std::optional<HeldItem> held;
};

}  // namespace zentaqo
