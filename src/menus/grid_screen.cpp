/*
 * Builds the shared frame of the grid screens and places their buttons. A derived screen describes
 * its grid and calls addCell() for each entry; the button's position comes from cellCentre(), its
 * size is left to the caller.
 */
#include "menus/grid_screen.h"

#include "app/game_application.h"
#include "app/languages.h"
#include "engine/button.h"

namespace zentaqo {
namespace {

constexpr Place titlePlace{.z = 10, .tag = 101};
constexpr int cellZ = 10;
constexpr int sparkleZ = 100;
constexpr int homeZ = 110;

constexpr char tapSound[] = "res/effect/tap_particle.mp3";

}  // namespace

GridScreen::GridScreen(std::string name, const std::string& titleStem) : Screen(std::move(name)) {
    auto& background = add<Sprite>({}, "res/menu/bg_menu.png");
    background.setScale(background.scaleToStretch(visibleSize));
    background.setPosition({W / 2, H / 2});

    addHomeButton({homeZ}, "res/menu/btn_home.png").onTap([this] { onBackKey(); });

    auto& title = add<Sprite>(titlePlace, titleStem + pictureCodeForLanguage(currentLanguage()) + ".png");
    title.setScale(title.scaleForHeight(0.13f * H));
    title.setPosition({W / 2, 0.91f * H});

    preload(tapSound);
}

Button& GridScreen::addCell(const Grid& grid, int index, std::function<void()> chosen,
                            const std::string& picture, const std::string& pressedPicture) {
    auto& button = add<Button>({cellZ}, picture, pressedPicture);
    button.setPosition(cellCentre(grid, index));
    button.onTap([this, &button, chosen = std::move(chosen)] {
        // Sparkle and sound come first, since the chosen action may leave this screen.
        sparkleAt(button.position(), sparkleZ);
        GameApplication::playSound(tapSound);
        chosen();
    });
    return button;
}

Vec2 GridScreen::cellCentre(const Grid& grid, int index) const {
    const Size cell = grid.cell;
    // The width left over is shared among the gaps and both margins. Five cells of 130 in a width
    // of 1000 with margins of 1.5 leave 350 for 4 + 3 gaps, so a gap is 50 and a margin 75.
    const float gapX =
        (safeArea.width - grid.columns * cell.width) / (grid.columns - 1 + 2 * grid.sideMargin);
    const float gapY = gridHeight() / rows - cell.height;
    const int column = index % grid.columns;
    // The index counts from the top but y grows upwards: with five columns, index 7 is column 2 in
    // row 2 from the bottom. An index past the fourth row would fall below the grid.
    const int rowFromBottom = rows - 1 - index / grid.columns;
    return safeArea.origin() + cell.at(0.5f, 0.5f) +
           Vec2{grid.sideMargin * gapX + column * (cell.width + gapX),
                gapY + rowFromBottom * (cell.height + gapY)};
}

void GridScreen::onBackKey() {
    GameApplication::playSound(buttonSound);
    goToMainMenu();
}

}  // namespace zentaqo
