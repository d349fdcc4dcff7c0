// The language chooser: twelve flags.
#pragma once

#include "menus/grid_screen.h"

namespace zentaqo {

class LangSelectScene : public GridScreen {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<LangSelectScene>(); }
    LangSelectScene();

private:
    void createMenu();
};

}  // namespace zentaqo
