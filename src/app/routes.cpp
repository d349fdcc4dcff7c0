/*
 * Turns each request for a screen into a faded scene change, using the factories that the running
 * application holds.
 */
#include "app/routes.h"

#include "app/game_application.h"

namespace zentaqo {
namespace {

constexpr float fadeSeconds = 0.5f;

const Routes& routes() {
    // The unchecked cast holds only while the running application is a GameApplication.
    return static_cast<const GameApplication&>(Engine::current().application()).routes();
}

void goTo(const SceneFactory& screen) {
    Engine::current().replaceScene(screen, fadeSeconds);
}

}  // namespace

void goToMainMenu() {
    goTo(routes().mainMenu);
}

void goToLanguageChooser() {
    goTo(routes().languageChooser);
}

void goToNumberGrid() {
    goTo(routes().numberGrid);
}

void goToGame(int number) {
    // The number is captured by value, because the factory may outlive this call.
    goTo([number] { return routes().game(number); });
}

}  // namespace zentaqo
