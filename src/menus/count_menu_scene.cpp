/*
 * Fills the grid with one tile per game, each a background picture with a coloured numeral on top.
 * A tap stores the choice and opens that game.
 */
#include "menus/count_menu_scene.h"

#include <algorithm>
#include <array>

#include "app/routes.h"
#include "app/settings.h"
#include "engine/button.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

// Indexed by game, so it must have at least gameCount entries.
constexpr std::array<Color, 21> numberColors{{
    {255, 0, 0},   {255, 66, 0}, {255, 102, 0}, {255, 132, 0}, {255, 174, 0}, {255, 222, 0}, {228, 255, 0},
    {174, 255, 0}, {78, 255, 0}, {0, 255, 90},  {0, 255, 186}, {0, 240, 255}, {0, 174, 255}, {0, 126, 255},
    {0, 66, 255},  {0, 0, 255},  {66, 0, 255},  {114, 0, 255}, {156, 0, 255}, {240, 0, 255}, {255, 0, 120},
}};

constexpr int tileCount = 21;
constexpr int firstTile = 5;
constexpr int numeralZ = 9;

void chooseNumber(int index) {
    settings().setInt(keys::chosenNumber, index);
    // The setting counts from 0 but games from 1: the fifth tile stores 4 and opens game 5.
    goToGame(index + 1);
}

}  // namespace

CountMenuScene::CountMenuScene() : GridScreen("CountMenuScene", "res/flag/num_title_") {
    createMenu();
}

void CountMenuScene::createMenu() {
    const float width = std::min(gridHeight() / 4.5f * 4 / 3, safeArea.width / 7);
    const Grid grid{.columns = 5, .cell = {width, width * 0.85f * 240 / 320}, .sideMargin = 1.5f};

    for (int i = 0; i < gameCount; ++i) {
        // The backgrounds start at picture 5 and wrap around: tile 15 gets picture 20, tile 16
        // picture 0.
        const std::string picture = concat("res/menu/num/num_bg_", (i + firstTile) % tileCount, ".png");
        auto& tile = addCell(
            grid, i, [i] { chooseNumber(i); }, picture);
        tile.setScale(tile.scaleToStretch(grid.cell));

        auto& numeral = tile.add<Sprite>({numeralZ}, sheetFrame(concat("nums_", i + 1, ".png")));
        // As a child of the tile, the numeral is placed in the tile's unscaled size and stretches
        // along with it.
        numeral.setPosition(tile.contentSize().at(0.5f, 0.5f));
        numeral.setColor(numberColors[i]);
    }
}

}  // namespace zentaqo
