/*
 * Puts the three parts of an ending on the scene: an ad, a run of star bursts and the dialog. Each
 * part sets its own nodes or actions going without waiting for the others, so order and timing are
 * the caller's. The z values stack them: the dim layer lies above the stars and the buttons above
 * both, so bursts still in flight can't cover a button.
 */
#include "countscene/game_over.h"

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/promotion.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/layers.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr int starsZ = 119;
constexpr int dimZ = 1000;
constexpr int buttonZ = 1001;

void showEffectAtPoint(Node& scene, Vec2 point) {
    auto stars = ParticleSettings::flower(3000);
    stars.duration = 0.1f;
    stars.life.value = 0.4f;
    stars.speed.value = 220;
    stars.gravity = {0, -300};
    stars.blend = Blend::Normal;
    stars.texture = "res/effect/coolstar.png";
    // Far beyond 0 to 1 on purpose: each channel ends up full or empty, which gives pure colours.
    stars.startColor = {{50, 50, 50, 250}, {255, 255, 255, 255}};
    stars.endColor = {{255, 255, 255, 0}, {255, 255, 255, 100}};

    auto& burst = scene.add<ParticleSystem>({starsZ}, std::move(stars));
    burst.setPosition(point);
    // The speeds and sizes above suit a view 800 high; at 1200 the burst is drawn 1.5 times as
    // large.
    burst.setScale(GameApplication::visibleSize().height / 800);
}

Button& addDialogButton(Node& scene, const std::string& picture, std::function<void()> leave) {
    auto& button = scene.add<Button>({buttonZ}, picture);
    button.onTap([&scene, leave = std::move(leave)] {
        // With the promotion overlay up, a tap is dropped before it can sound or leave the scene.
        if (PromotionOverlay::on(scene)) return;
        GameApplication::playSound(buttonSound);
        leave();
    });
    return button;
}

}  // namespace

void runAdHook(Node& scene) {
    if (!GameApplication::isShowAds()) return;
    // The overlay needs both conditions; if either fails, the interstitial is asked for instead,
    // never both.
    if (GameApplication::isShowMain() && AdmobHelper::willShowLocalAds()) {
        GameApplication::createAdsNode(scene);
    } else {
        AdmobHelper::showInterstitial();
    }
}

void showWinEffects(Node& scene) {
    GameApplication::playSound("res/snd/win.mp3");
    const Size view = GameApplication::visibleSize();
    const auto burst = [&scene, view] {
        showEffectAtPoint(scene, {randomWholeBelow(view.width), randomWholeBelow(view.height)});
    };
    // The point is drawn inside the repeated step, so each burst lands elsewhere. Thirty waits of
    // 0.1 s make the show last about 3 s.
    scene.run(repeat(30, sequence(burst, delay(0.1f))));
}

void showEndDialog(Node& scene, const EndDialog& dialog) {
    const Size view = GameApplication::visibleSize();
    auto& dim = scene.add<ColorLayer>({dimZ}, black.withAlpha(0), view);
    // The layer is added either way and starts fully clear; only the fade is optional.
    if (dialog.dims) dim.run(fadeTo(0.3f, 180));

    auto& home = addDialogButton(scene, "res/menu/btn_menu.png", goToNumberGrid);
    const float scale = home.scaleForHeight(0.3f * view.height);
    const float width = home.contentSize().width * scale;
    // Offsets count in widths of the scaled home button, and its scale serves for the others too.
    // Starting at scale 0, a button stays unseen until its wait is over.
    const auto grow = [&](Button& button, float widthsFromCentre, float wait) {
        button.setPosition({view.width / 2 + widthsFromCentre * width, view.height / 2});
        button.setScale(0);
        button.run(after(wait, easeBackOut(scaleTo(0.5f, scale))));
    };
    const auto addGameButton = [&](const char* picture, int number) -> Button& {
        return addDialogButton(scene, picture, [number] { goToGame(number); });
    };

    // With a next game the centres lie at -1.5, 0 and 1.5 widths; without one, replay and home
    // stand at -1 and 1. The waits of 0, 0.3 and 0.6 s open them from left to right.
    grow(home, dialog.nextNumber ? 0 : 1, 0.3f);
    grow(addGameButton("res/menu/btn_replay.png", dialog.replayNumber), dialog.nextNumber ? -1.5f : -1, 0);
    if (dialog.nextNumber) grow(addGameButton("res/menu/btn_next.png", *dialog.nextNumber), 1.5f, 0.6f);
}

}  // namespace zentaqo
