/*
 * Builds the main menu in the current language and leads on to the number grid, the language
 * chooser or the quit dialog. The language is settled before anything is added, because title,
 * flag and promotion tile depend on it. The menu's buttons go through onMenuTap(), which ignores
 * taps while menuActive is false; showQuit() clears that flag when it opens the dialog.
 */
#include "menus/main_menu_scene.h"

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/languages.h"
#include "app/promotion.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/text.h"
#include "menus/quit_dialog.h"

namespace zentaqo {
namespace {

constexpr Place titlePlace{.z = 10, .tag = 101};
constexpr Place quitDialogPlace{.z = 100, .tag = 1000};
constexpr int playZ = 10;
constexpr int tileZ = 20;
constexpr int flagZ = 151;

/// On the very first visit the device decides.
int settleLanguage() {
    // A missing setting reads as -10, so any negative value means that no language has been
    // chosen. The device's language is then stored, and later visits keep it.
    if (settings().getInt(keys::language, -10) < 0) {
        settings().setInt(keys::language, languageForDevice(Engine::current().services().deviceLanguage));
    }
    return currentLanguage();
}

void askForConsentOncePerLaunch() {
    if (!settings().getBool(keys::justLaunched, false)) return;
    // Cleared before the form is shown, so that coming back to this menu does not ask again.
    settings().setBool(keys::justLaunched, false);
    AdmobHelper::showGDPR();
}

}  // namespace

MainMenuScene::MainMenuScene() : Screen("MainMenuScene"), currLang(settleLanguage()) {
    addScenery();
    addPlayButton();
    addFlagButton();
    if (GameApplication::isShowMain()) addPromotionTile();
    askForConsentOncePerLaunch();

    preload("res/snd/");
    preload("res/brumelo/b");  // the quit dialog's panel and buttons
}

void MainMenuScene::addScenery() {
    auto& background = add<Sprite>({}, "res/bg/bg_mainmenu.png");
    background.setScale(background.scaleToCover(visibleSize));
    background.setPosition({W / 2, H / 2});

    auto& title = add<Sprite>(titlePlace, concat("res/flag/title_", titleCodeForLanguage(currLang), ".png"));
    title.setScale(title.scaleToFit({0.75f * W, 0.4f * H}));
    title.setPosition({W / 2, 0.75f * H});
}

void MainMenuScene::addPlayButton() {
    auto& play = add<Button>({playZ}, "res/menu/btn_play.png", "res/menu/btn_plays.png");
    const float scale = play.scaleForHeight(0.3f * H);
    play.setScale(scale);
    play.setPosition({W / 2, 0.3f * H});
    // Swells to 1.1 times the fitted scale and back in two seconds; both ends are absolute, so the
    // size does not drift.
    play.run(repeatForever(sequence(scaleTo(1, 1.1f * scale), scaleTo(1, scale))));
    onMenuTap(play, goToNumberGrid);
}

void MainMenuScene::addFlagButton() {
    const std::string stem = "res/flag/flag_" + pictureCodeForLanguage(currLang);
    auto& flag = add<Button>({flagZ}, stem + ".png", stem + "s.png");
    flag.setScale(flag.scaleForHeight(0.12f * H));
    // The bounding box must be read after scaling, as half of it plus a small margin pulls the
    // flag in from the corner.
    flag.setPosition(safeArea.at(1, 1) - flag.boundingBox().size().at(0.5f, 0.5f) -
                     Vec2{0.01f * H, 0.01f * H});
    onMenuTap(flag, goToLanguageChooser);
}

void MainMenuScene::addPromotionTile() {
    const PromotedApp* app = pickPromotedApp(PromotionRows::MenuTile);
    if (!app) return;
    const float height = 0.15f * H;
    auto& tile = add<Button>({tileZ}, app->tilePicture(isVietnameseLanguage(currLang)));
    tile.setScale(tile.scaleForHeight(height));
    // Starts just above the screen and drops by its own height after a second: with H = 1000 the
    // centre goes from 1075 to 925, and the top edge meets the screen's.
    tile.setPosition({safeArea.x + tile.boundingBox().width / 2, H + height / 2});
    tile.run(after(1, moveBy(0.5f, {0, -height})));
    onMenuTap(tile, [app] { AdmobHelper::showMoreApp(app->storeId); });
}

void MainMenuScene::onMenuTap(Button& button, std::function<void()> chosen) {
    button.onTap([this, chosen = std::move(chosen)] {
        // Tested at the time of the tap, so buttons that stay visible around the quit dialog do
        // nothing.
        if (!menuActive) return;
        GameApplication::playSound(buttonSound);
        chosen();
    });
}

void MainMenuScene::onBackKey() {
    GameApplication::playSound(buttonSound);
    showQuit();
}

void MainMenuScene::showQuit() {
    Node* open = childByTag(*quitDialogPlace.tag);
    // Closing an open dialog wakes the menu here; opening one puts it to sleep until the callback
    // given to the dialog wakes it.
    menuActive = open != nullptr;
    if (open) return open->remove();
    add<QuitDialog>(quitDialogPlace, visibleSize, isVietnameseLanguage(currLang),
                    [this] { menuActive = true; });
}

}  // namespace zentaqo
