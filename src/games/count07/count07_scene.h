// Game 7: each band of a rainbow is tapped with the paint that bears the same letter.
#pragma once

#include <array>
#include <optional>

#include "countscene/count_base_scene.h"
#include "engine/sprite.h"
#include "games/count07/silhouette.h"

namespace zentaqo {

/// Bands count from the outside in, and band i takes paint i.
class Count7Scene : public CountBaseScene {
public:
    static constexpr int bandCount = 7;

    Count7Scene();

private:
    void createNewGame() override;
    void build();
    void addBand(int index, const Node& rainbow, const SpriteFrame& letter);
    void addPaintCircle(int index, const SpriteFrame& letter);
    void hint() override;

    void onTouchEnded(const Touch& touch) override;
    std::optional<int> otherCircleAt(Vec2 point) const;
    std::optional<int> unpaintedBandAt(Vec2 point) const;
    void paintBand(int index);
    void selectPaint(int index);
    void selectNextUnfinishedPaint();

    Node& circle(int index) const;
    Node* unpaintedBand(int index) const;

    std::array<Silhouette, bandCount> bandImages;
    int selectedPaint = 0;
};

}  // namespace zentaqo
