// Game 4: four animals hide in a landscape taller than the screen. The child pans it and taps them.
#pragma once

#include <string>

#include "countscene/count_base_scene.h"
#include "games/count04/levels.h"

namespace zentaqo {

class Count4Scene : public CountBaseScene {
public:
    Count4Scene();

private:
    void addVeil();
    void addLandscape();
    void addScenery(const SceneryObject& object, int index);
    void hideAnimals();
    void addParticles();
    std::string levelPicture(const std::string& part) const;
    /// From the landscape's pixels to `gameLayer`.
    Vec2 layerPoint(Vec2 pixel) const { return landscapeCorner + pixel * bgScale; }

    void createNewGame() override;
    void raiseQuestBar();
    void hint() override;
    bool isInSight(const Sprite& animal) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// None once it is found.
    Sprite* hiddenAnimal(int index) const;
    void find(int index);

    const int level;
    float bgScale = 1;
    Vec2 landscapeCorner;
    float panLimit = 0;  ///< the y of `gameLayer` at which the landscape's foot stands on the quest bar
    float maxDrag = 0;   ///< the farthest the finger has been above or below its start
};

}  // namespace zentaqo
