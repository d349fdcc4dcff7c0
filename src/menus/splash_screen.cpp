/*
 * Runs a logo animation and the loading of the sheets' textures side by side. Once the loader
 * reports, the sheets are registered one after another, and the last of them calls endLoading. A
 * timer started in the constructor calls it too, and the second call opens the main menu.
 */
#include "menus/splash_screen.h"

#include <array>

#include "app/routes.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/layers.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr std::array sheets{
    "res/abc/char_vn",   "res/abc/charen", "res/abc/nums", "res/abc/nums2", "res/game/balloon/bubble_pop",
    "res/game/egg/chick"};

constexpr float shortestStay = 3.2f;
constexpr int logoZ = 1;

std::vector<std::string> sheetTextures() {
    std::vector<std::string> textures;
    textures.reserve(sheets.size());
    for (const char* sheet : sheets) textures.push_back(concat(sheet, ".png"));
    return textures;
}

}  // namespace

SplashScreen::SplashScreen()
    : Screen("SplashScreen"),
      loader(
          sheetTextures(), *this, [](int) {}, [this](bool) { onImageLoadingFinished(); }) {
    add<GradientLayer>({}, Color{180, 255, 180}, Color{230, 255, 230}, visibleSize);
    showLogo();
    loader.start();
    run(after(shortestStay, [this] { endLoading(); }));
    settings().setBool(keys::justLaunched, true);
}

void SplashScreen::showLogo() {
    auto& logo = add<Sprite>({logoZ}, "res/brumelo/logo.png");
    const float scale = logo.scaleForWidth(W);
    logo.setPosition({W / 2, -0.5f * logo.contentSize().height * scale});
    logo.setScale(2 * scale);
    logo.run(moveTo(1, {W / 2, H / 2}));
    // Both actions run together for one second, so the logo reaches the centre just as it shrinks
    // from double size to the width of the screen.
    logo.run(scaleTo(1, scale));

    dropDot(W * 7 / 24, 1, W * 6 / 22, scale);
    dropDot(W * 15.65f / 24, 1.5f, W * 14.65f / 22, scale);
}

void SplashScreen::dropDot(float startX, float wait, float landingX, float scale) {
    auto& dot = add<Sprite>({logoZ}, "res/brumelo/logo_i.png");
    dot.setScale(scale);
    // The scale is set before the box is measured, so that the dot starts just above the top edge.
    dot.setPosition({startX, H + dot.boundingBox().height / 2});
    const Action squash = sequence(scaleTo(0.15f, Vec2{scale, 0.85f * scale}), scaleTo(0.6f, scale));
    const Action wobble =
        sequence(rotateTo(0.5f, -6), rotateTo(0.5f, 0), rotateTo(0.5f, 6), rotateTo(0.5f, 0));
    // The first dot falls at 1 s, when the logo has arrived, lands at 1.5 s and wobbles from 2.25
    // s on.
    dot.run(after(wait, moveTo(0.5f, {landingX, H / 2 - 138 * scale}), squash, repeatForever(wobble)));
}

void SplashScreen::onImageLoadingFinished() {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // One sheet at a time spreads the work over several frames. The six delays run from about
        // 0 to 0.5 s, so the last index is also the last to be registered.
        run(after(0.0001f + 0.1f * i, [this, i] {
            Engine::current().assets().addSheet(concat(sheets[i], ".plist"));
            if (i + 1 == sheets.size()) endLoading();
        }));
    }
}

void SplashScreen::endLoading() {
    // If the last sheet is in at 2.5 s, that call gets false and only sets the flag; the timer's
    // call at 3.2 s gets true.
    if (std::exchange(oneEndDone, true)) goToMainMenu();
}

}  // namespace zentaqo
