/*
 * Gathers the factories of the splash screen, the menus and the games into one `Routes`, so the
 * app can open a screen without including its header. Games are reached by number through a table
 * of function pointers, and nothing is built until a factory is called.
 */
#include "screens/screens.h"

#include <array>

#include "games/count01/count01_scene.h"
#include "games/count02/count02_scene.h"
#include "games/count03/count03_scene.h"
#include "games/count04/count04_scene.h"
#include "games/count05/count05_scene.h"
#include "games/count06/count06_scene.h"
#include "games/count07/count07_scene.h"
#include "games/count08/count08_scene.h"
#include "games/count09/count09_scene.h"
#include "games/count10/count10_scene.h"
#include "games/count11/count11_scene.h"
#include "games/count12/count12_scene.h"
#include "games/count13/count13_scene.h"
#include "games/count14/count14_scene.h"
#include "games/count15/count15_scene.h"
#include "games/count16/count16_scene.h"
#include "games/count17/count17_scene.h"
#include "games/count18/count18_scene.h"
#include "games/count19/count19_scene.h"
#include "games/count20/count20_scene.h"
#include "menus/count_menu_scene.h"
#include "menus/lang_select_scene.h"
#include "menus/main_menu_scene.h"
#include "menus/splash_screen.h"

namespace zentaqo {
namespace {

// Names the `createScene` instance for one game, so the table below can hold plain function
// pointers.
template <class Game>
constexpr auto factory = &CountBaseScene::createScene<Game>;

// The order is the numbering: game n stands at place n - 1. The array's size is fixed by
// `gameCount`, and a place without an entry would hold a null pointer.
constexpr std::array<std::unique_ptr<Scene> (*)(), gameCount> games{
    factory<Count1Scene>,  factory<Count2Scene>,  factory<Count3Scene>,  factory<Count4Scene>,
    factory<Count5Scene>,  factory<Count6Scene>,  factory<Count7Scene>,  factory<Count8Scene>,
    factory<Count9Scene>,  factory<Count10Scene>, factory<Count11Scene>, factory<Count12Scene>,
    factory<Count13Scene>, factory<Count14Scene>, factory<Count15Scene>, factory<Count16Scene>,
    factory<Count17Scene>, factory<Count18Scene>, factory<Count19Scene>, factory<Count20Scene>,
};

// Number 1 calls `games[0]`. Zero, a negative number or one above `gameCount` gets the plain base
// scene instead of reading outside the table.
std::unique_ptr<Scene> createGame(int number) {
    return number >= 1 && number <= gameCount ? games[number - 1]() : CountBaseScene::createScene();
}

}  // namespace

Routes allScreens() {
    return {.splash = SplashScreen::createScene,
            .mainMenu = MainMenuScene::createScene,
            .languageChooser = LangSelectScene::createScene,
            .numberGrid = CountMenuScene::createScene,
            .game = createGame};
}

}  // namespace zentaqo
