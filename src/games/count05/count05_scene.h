// Game 5: a starfish's five arms fly off, and each is dragged back to its place.
#pragma once

#include <array>
#include <optional>

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"

namespace zentaqo {

class Count5Scene : public CountBaseScene {
public:
    static constexpr int armCount = 5;
    /// Where each arm's centre belongs, in the starfish picture's pixels.
    static constexpr std::array<Vec2, armCount> pieceSlots{
        {{558.5f, 372.5f}, {494.5f, 139}, {251, 175.5f}, {174, 386}, {373.5f, 537}}};

    Count5Scene();

private:
    void createNewGame() override;
    void build();
    std::array<Vec2, armCount> drawScatterPoints() const;
    void addArm(int index, Vec2 scatterPoint);
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { held->follow(touch); }
    void onTouchEnded(const Touch& touch) override;
    void place(Node& arm, int index);
    void comeAlive();

    Vec2 slotOf(int index) const { return picture->toWorld(pieceSlots.at(index)); }

    Handle<Node> picture;
    std::optional<HeldItem> held;
};

}  // namespace zentaqo
