// The first screen: the studio's logo plays while the sprite sheets load.
#pragma once

#include "app/screen.h"
#include "menus/async_image_loader.h"

namespace zentaqo {

class SplashScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<SplashScreen>(); }
    SplashScreen();

private:
    void showLogo();
    void dropDot(float startX, float wait, float landingX, float scale);
    void onImageLoadingFinished();
    /// Called when the time is up and when the sheets are in; the later of the two opens the main menu.
    void endLoading();

    AsyncImageLoader loader;
    bool oneEndDone = false;
};

}  // namespace zentaqo
