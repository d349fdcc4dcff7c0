// The screen after the splash: the title, the play button, the flag, and the way out.
#pragma once

#include <functional>

#include "app/screen.h"

namespace zentaqo {

class MainMenuScene : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<MainMenuScene>(); }
    MainMenuScene();

private:
    void addScenery();
    void addPlayButton();
    void addFlagButton();
    void addPromotionTile();
    void onMenuTap(Button& button, std::function<void()> chosen);

    void onBackKey() override;
    /// Opens the quit dialog, or closes it if it is open.
    void showQuit();

    int currLang;
    bool menuActive = true;
};

}  // namespace zentaqo
