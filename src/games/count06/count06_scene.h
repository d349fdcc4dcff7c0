// Game 6: six babies are dragged into the cabins of a Ferris wheel, which then turns.
#pragma once

#include <optional>

#include "countscene/count_base_scene.h"
#include "countscene/held_item.h"
#include "games/count06/ferris_wheel.h"

namespace zentaqo {

class Count6Scene : public CountBaseScene {
public:
    Count6Scene();

private:
    void createNewGame() override;
    void build();
    void addWheel();
    void addBaby(int index);
    void hint() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void targetReached() override { wheel->startTurning(); }

    /// None once it is seated.
    SkeletonNode* waitingBaby(int index) const;

    Handle<FerrisWheel> wheel;
    std::optional<HeldItem> held;
};

}  // namespace zentaqo
