// The ways from one screen to another. Screens lead to each other in a ring, so none of them knows another:
// they ask for a screen here.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene.h"

namespace zentaqo {

inline constexpr int gameCount = 20;

struct Routes {
    SceneFactory splash;
    SceneFactory mainMenu;
    SceneFactory languageChooser;
    SceneFactory numberGrid;
    /// A number outside 1 to `gameCount` gives the frame's template play.
    std::function<std::unique_ptr<Scene>(int number)> game;
};

// Each fades to its screen. When that cannot be made, the running one simply goes on.
void goToMainMenu();
void goToLanguageChooser();
void goToNumberGrid();
void goToGame(int number);

}  // namespace zentaqo
