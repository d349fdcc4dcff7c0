// The number grid, where the child picks the number to count to.
#pragma once

#include "menus/grid_screen.h"

namespace zentaqo {

class CountMenuScene : public GridScreen {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<CountMenuScene>(); }
    CountMenuScene();

private:
    void createMenu();
};

}  // namespace zentaqo
