// Game 17: seventeen vegetables are pulled out of the soil by their leaves and loaded on a wagon.
#pragma once

#include <vector>

#include "countscene/convoy.h"
#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count17Scene : public CountBaseScene {
public:
    Count17Scene();

private:
    void createNewGame() override;
    void hint() override;
    void targetReached() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void plant(int plot);
    void driveIn();
    /// None once the plot is harvested.
    Sprite* vegetableIn(int plot) const;

    void pull(Vec2 finger);
    void comeFree(const Sprite& vegetable, Vec2 finger);
    void carry(Vec2 by);
    void setOverWagon(bool over);
    void putBack();
    void load(Sprite& vegetable);
    void land(const Sprite& vegetable);

    const float groundY;
    const std::vector<Vec2> plots;
    int vegType = 0;
    float plotScale = 0;
    Convoy convoy;

    // These mean something while there is an `activeTouch`.
    int heldIndex = 0;
    float grabDist = 0;
    Handle<Sprite> freeCopy;  ///< stands in for the held vegetable once that is out of the soil
    bool overWagon = false;
};

}  // namespace zentaqo
