/*
 * Scatters twelve items, lets the finger steer a snake to them and counts what it swallows. Each
 * update ages the steering clock, has the snake follow and then looks for an item within reach.
 * While the snake is eating, steering and this search both pause, so one item is dealt with at a
 * time. When the target is reached, the snake wanders by itself.
 */
#include "games/count12/count12_scene.h"

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

// A function and not a constant, because the background is drawn at random for each scene.
CountConfig frame() {
    return {
        .number = 12,
        .background = {.picture = oneIn(2) ? "res/bg/bg_14.png" : "res/bg/bg_13.png"},
        .dial = {.z = 200},
        .hint = {.key = "Count12Scene_help", .firstDelay = 6, .gesture = Gesture::LongTap},
        .intro = {.never = IntroVehicle::Tractor},
    };
}

constexpr char folder[] = "res/game/snake/";
constexpr int itemDesigns = 8;
constexpr int itemZ = 50;
constexpr int firstItemTag = 200;
constexpr int mostRedraws = 1001;

bool isSharpTurn(float fromHeading, float toHeading) {
    // Headings wrap around: 350 against 10 gives 340, really a turn of only 20 degrees, so
    // differences from 260 up are not sharp.
    const int turn = std::abs(static_cast<int>(fromHeading) - static_cast<int>(toHeading));
    return turn > 100 && turn < 260;
}

}  // namespace

Count12Scene::Count12Scene() : CountBaseScene(frame()) {
    preload(folder);
}

void Count12Scene::createNewGame() {
    snakeSkin = randomBelow(Snake::skins);
    const auto buildStep = [this] { build(); };
    run(after(0.5f, buildStep, delay(0.5f), enableTouch()));
}

void Count12Scene::build() {
    const std::vector<Vec2> itemPositions = scatterItems(grid, target, dialCentre());
    for (int tag = firstItemTag; const Vec2 position : itemPositions) {
        auto& item = gameLayer.add<Sprite>({.z = itemZ, .tag = tag++},
                                           concat(folder, "item_", randomBelow(itemDesigns), ".png"));
        item.setScale(item.scaleForWidth(2.2f * grid.cellW));
        item.setPosition(position);
    }
    snake.emplace(gameLayer, grid, snakeSkin);
    // Comes after the snake is made, because update uses it without a check.
    scheduleUpdate();
}

void Count12Scene::hint() {
    if (activeTouch) return;
    if (const Node* item = gameLayer.childByTag(firstItemTag + randomBelow(target)))
        showHand(item->position());
}

bool Count12Scene::onTouchBegan(const Touch& touch) {
    if (snake->isEating()) return false;
    steer(touch.location);
    return true;
}

void Count12Scene::onTouchMoved(const Touch& touch) {
    // Steering stops the crawl and starts a new one, so a moving finger does it at most about ten
    // times a second.
    if (!snake->isEating() && timeSinceSteer > 0.1f) steer(touch.location);
}

void Count12Scene::steer(Vec2 finger) {
    snake->stop();
    snake->crawlTo(finger, H);
    timeSinceSteer = 0;
}

void Count12Scene::update(float seconds) {
    timeSinceSteer += seconds;
    if (snake->isEating()) return;
    snake->follow();
    snakeEat();
}

void Count12Scene::snakeEat() {
    for (int i = 0; i < target; ++i) {
        Node* item = gameLayer.childByTag(firstItemTag + i);
        if (!item || distance(item->position(), snake->position()) >= grid.cellH) continue;
        stopHint();
        item->remove();
        GameApplication::playSound("res/snd/eat_banana.mp3");
        // Leaves after the first item in reach; another one close by has to wait until the snake
        // has finished eating.
        return snake->swallow([this] { countOne(); });
    }
}

void Count12Scene::snakeRandomMove() {
    Vec2 point;
    // The limit keeps a run of unlucky draws from hanging the game; the last point drawn is then
    // used, sharp turn or not.
    for (int redraws = 0; redraws <= mostRedraws; ++redraws) {
        point = {randomWholeBelow(safeArea.width), randomWholeBelow(safeArea.height)};
        if (point == snake->position()) break;  // no turn at all
        if (!isSharpTurn(snake->heading(), GameApplication::getAngel(point, snake->position()))) break;
    }
    snake->crawlTo(point, H / 4, [this] { snakeRandomMove(); });
}

}  // namespace zentaqo
