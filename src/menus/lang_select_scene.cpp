/*
 * Lays out one flag button per language; a tap stores the language's index and returns to the main
 * menu, which then shows itself in that language.
 */
#include "menus/lang_select_scene.h"

#include <algorithm>

#include "app/languages.h"
#include "app/routes.h"
#include "app/settings.h"
#include "engine/button.h"

namespace zentaqo {
namespace {

void chooseLanguage(int index) {
    settings().setInt(keys::language, index);
    goToMainMenu();
}

}  // namespace

LangSelectScene::LangSelectScene() : GridScreen("LangSelectScene", "res/flag/lang_title_") {
    createMenu();
}

void LangSelectScene::createMenu() {
    // The height is 0.3 of the width, so the second limit keeps a flag to a fifth of the grid's
    // height, within the quarter each row has.
    const float width = std::min(safeArea.width / 3.5f, gridHeight() / 5 * 10 / 3);
    const Grid grid{.columns = 3, .cell = {width, width * 12 / 40}, .sideMargin = 1};

    for (int i = 0; i < languageCount; ++i) {
        const std::string stem = "res/flag/lang_" + pictureCodeForLanguage(i);
        auto& flag = addCell(
            grid, i, [i] { chooseLanguage(i); }, stem + ".png", stem + "s.png");
        flag.setScale(flag.scaleForWidth(width));
    }
}

}  // namespace zentaqo
