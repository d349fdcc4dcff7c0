// Game 20: twenty fruits are picked from two trees and piled up in a basket.
#pragma once

#include <optional>

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"
#include "engine/sprite.h"

namespace zentaqo {

class Count20Scene : public CountBaseScene {
public:
    Count20Scene();

private:
    void createNewGame() override;
    void hint() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void growOrchard();
    void growFruit(Vec2 rightTreeCorner, Vec2 leftTreeCorner);
    void addBasket();

    bool isOverBasket(const Node& fruit) const;
    void pileUp(Node& fruit);

    float treeScale = 0;
    Handle<Sprite> basket;
    Handle<Sprite> light;
    std::optional<HeldItem> held;
    int slotsTaken = 0;  ///< ahead of `counter` by the fruits in the air
};

}  // namespace zentaqo
