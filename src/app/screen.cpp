/*
 * Measures the view once for each screen and offers the shared pieces laid out from those
 * measures: a home button, a tap sparkle and background loading. Released back keys are passed on
 * to a hook that a screen can override.
 */
#include "app/screen.h"

#include "app/game_application.h"
#include "engine/button.h"

namespace zentaqo {

// W and H are read from `visibleSize`, so that member has to stay declared ahead of them.
Screen::Screen(std::string name)
    : visibleSize(GameApplication::visibleSize()),
      safeArea(GameApplication::getSafeAreaRect()),
      W(visibleSize.width),
      H(visibleSize.height) {
    setName(std::move(name));
}

void Screen::onKeyReleased(Key key) {
    if (isBackKey(key)) onBackKey();
}

Button& Screen::addHomeButton(Place place, const std::string& picture) {
    auto& home = add<Button>(place, picture);
    home.setScale(home.scaleForHeight(0.1f * H));
    // The box is read after scaling, so the offset from the corner follows the button's final
    // size.
    home.setPosition(safeArea.at(0, 1) + home.boundingBox().size().at(0.6f, -0.6f));
    return home;
}

ParticleSystem& Screen::sparkleAt(Vec2 point, int z) {
    auto& sparkle = add<ParticleSystem>({z}, "res/effect/tap_particle.plist");
    sparkle.setPosition(point);
    sparkle.removeWhenFinished();
    return sparkle;
}

void Screen::preload(const std::string& prefix) {
    Engine::current().assets().preload(prefix);
}

}  // namespace zentaqo
