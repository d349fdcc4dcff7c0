/*
 * Lays a table with ten different foods and lets the child feed a monster the one it wishes for.
 * The foods are chosen first, then table and monster rise from below the screen, and the foods
 * appear when the table is in place. The list foods links the steps: its index is the plate, its
 * value the picture, and eaten marks an empty plate. A correct drop goes through feed, which
 * starts the animations, delays the count and asks for the next food at once.
 */
#include "games/count08/count08_scene.h"

#include <algorithm>
#include <array>

#include "app/game_application.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 8,
    .background = {.picture = "res/bg/bg_7.png", .overhangBelow = 0.62f},
    .hint = {.key = "Count8Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.never = IntroVehicle::Balloon},
};

constexpr char tablePicture[] = "res/game/eat/table.png";
constexpr char bubblePicture[] = "res/game/eat/quiz.png";
constexpr char foodPrefix[] = "res/game/eat/food_";
constexpr char serveSound[] = "res/snd/card.mp3";
constexpr char eatSound[] = "res/snd/eat3.mp3";
constexpr char missSound[] = "res/snd/pop.mp3";

/// Fruit, vegetables, meals, breakfast and sweets.
constexpr std::array variantsPerKind{11, 12, 11, 11, 14};
constexpr int eaten = -1;

constexpr int plates = 10;
/// In pixels of the table: the back row, then the front row.
// clang-format off
constexpr std::array<Vec2, plates> foodPos{{
    {208, 220}, {404, 220}, {600, 220}, {796, 220}, {992, 220},
    {160, 100}, {380, 100}, {600, 100}, {820, 100}, {1040, 100},
}};
// clang-format on

constexpr Place monsterPlace{.z = 9, .tag = 1};
constexpr Place tablePlace{.z = 10};
constexpr Place bubblePlace{.z = 18, .tag = 2};
constexpr int foodZ = 20;
constexpr TagRange foodTags{.first = 10, .count = plates};
constexpr int firstEatenTag = 30;

}  // namespace

Count8Scene::Count8Scene()
    : CountBaseScene(frame), floorY(std::max(0.05f * H, background->boundingBox().at(0, 0.15f).y)) {
    preload(Monster::filePrefix(Monster::anyType));  // which one plays is drawn as the table is laid
    for (const char* file : {tablePicture, bubblePicture, serveSound, eatSound, missSound}) preload(file);
}

// Laying the table

void Count8Scene::createNewGame() {
    const auto build = [this] {
        chooseFoods();
        raiseTable();
        raiseMonster();
        growBubble();
    };
    // The table rises for 0.5 s and the foods grow for another 0.5 s, which makes up the 1 s
    // before touch.
    run(after(0.5f, build, delay(1), enableTouch()));
}

// Only one kind's pictures are loaded, while the table rises.
void Count8Scene::chooseFoods() {
    monsterType = randomBelow(Monster::types);
    foodKind = drawDifferentFromLast("save_foodtype", std::ssize(variantsPerKind));
    // No food comes twice, so wantedFood names exactly one plate; this needs at least ten variants
    // in each kind, and the smallest has 11.
    foods = randomDistinct(plates, variantsPerKind.at(foodKind));
    shuffle(foods);
    for (const int variant : foods) preload(foodPicture(variant));
}

void Count8Scene::raiseTable() {
    auto& table = gameLayer.add<Sprite>(tablePlace, tablePicture);
    table.setScale(table.scaleToStretch({0.95f * W, 0.4f * H}));
    // Starts one screen below its final place, which moveBy then reaches: with H = 1000 and a
    // table 400 high, from -840 to 160.
    table.setPosition({0.5f * W, 0.4f * table.boundingBox().height - H});
    table.run(sequence(easeBackOut(moveBy(0.5f, {0, H})), [this, &table] {
        serveFoods(table);
        askForFirstFood();
    }));
}

void Count8Scene::raiseMonster() {
    monster = gameLayer.add<Monster>(monsterPlace, monsterType);
    monster->setScale(monster->scaleToFit({0.4f * safeArea.width, 0.6f * safeArea.height}));
    sinkMonster();
    gameLayer.run(after(0.1f, [this] {
        sinkMonster();  // again, now by the box of the running animation
        monster->run(easeBackOut(moveBy(0.5f, {0, H})));
    }));
}

/// Puts the monster one screen below its place behind the table.
void Count8Scene::sinkMonster() {
    // The point 15% up the monster's box ends at 0.375 H. tableLine is relative to the monster's
    // position, so sinking it twice does not add up: if the box starts 20 below the position and
    // is 600 high, tableLine is 70, and with H = 1000 the monster rises from -695 to 305.
    const float tableLine = monster->getRealBoundingBox().at(0, 0.15f).y - monster->position().y;
    monster->setPosition({0.5f * W, 0.375f * H - tableLine - H});
}

void Count8Scene::growBubble() {
    bubble = gameLayer.add<WishBubble>(bubblePlace, bubblePicture);
    // The monster is still one screen down, so H is added to reach the place beside where it will
    // stand.
    bubble->setPosition(monster->getRealBoundingBox().at(1, 0.85f) + Vec2{0, H});
    bubble->openAfter(0.65f, bubble->scaleForHeight(0.2f * H));
}

void Count8Scene::serveFoods(const Sprite& table) {
    // The table is stretched to its size, perhaps unevenly; one factor for both directions keeps
    // the foods in proportion.
    const float foodScale = 0.45f * std::min(table.scaleXY().x, table.scaleXY().y);
    for (int i = 0; i < plates; ++i) {
        auto& food = gameLayer.add<Sprite>({foodZ, foodTags.first + i}, foodPicture(foods[i]));
        // Raised by half its height, so that its lower edge, not its centre, is on the plate's
        // point.
        food.setPosition(table.toWorld(foodPos[i]) + food.contentSize().at(0, 0.5f) * foodScale);
        food.setScale(0);
        food.run(easeBackOut(scaleTo(0.5f, foodScale)));
    }
    GameApplication::playSound(serveSound);
}

void Count8Scene::askForFirstFood() {
    wantedFood = randomOf(foods);
    bubble->showWish(foodPicture(wantedFood), {200, 190}, 0.6f);
}

std::string Count8Scene::foodPicture(int variant) const {
    return concat(foodPrefix, foodKind, "_", variant, ".png");
}

// Feeding

bool Count8Scene::pickUp(Vec2 point) {
    held = HeldItem::pickUp(gameLayer, foodTags, point);
    if (!held) return false;
    held->node->setZ(foodZ + 1);
    monster->openMouth();
    return true;
}

void Count8Scene::onTouchMoved(const Touch& touch) {
    held->follow(touch);
}

// The finger decides, not the food: a child points at the mouth, however the food was grabbed.
void Count8Scene::onTouchEnded(const Touch& touch) {
    held->follow(touch);
    if (monster->mouth().contains(touch.location) && foods[held->heldIndex] == wantedFood) {
        feed(*held);
    } else {
        monster->closeMouth();
        GameApplication::playSound(missSound);
        held->putBack();
    }
    held.reset();
}

void Count8Scene::feed(const HeldItem& food) {
    stopHint();
    touchEnabled = false;
    // Marked before askForNextFood, which could otherwise wish for it again.
    foods[food.heldIndex] = eaten;
    // Touch returns after 0.15 s but the food is removed after 0.25 s; the new tag keeps it from
    // being picked up in between.
    food.node->setTag(firstEatenTag + food.heldIndex);
    monster->eat();
    food.node->run(moveTo(0.25f, monster->mouth().centre()));
    food.node->run(sequence(scaleTo(0.25f, 0), removeSelf()));
    gameLayer.run(after(0.15f, enableTouch(), [this] { countFood(); }));
    askForNextFood();
}

void Count8Scene::countFood() {
    flyToDial(monster->position() + monster->getRealBoundingBox().size().at(0, 0.23f));
    countOne();
    GameApplication::playSound(eatSound);
}

// The table holds more than the target, so a food is always left.
void Count8Scene::askForNextFood() {
    do {
        wantedFood = randomOf(foods);
    } while (wantedFood == eaten);
    bubble->changeWish(foodPicture(wantedFood));
}

void Count8Scene::targetReached() {
    // feed has already asked for another food by the time the last one is counted, so that wish is
    // hidden.
    bubble->setVisible(false);
}

void Count8Scene::hint() {
    if (held) return;
    const auto place = static_cast<int>(std::ranges::find(foods, wantedFood) - foods.begin());
    if (const Node* food = gameLayer.childByTag(foodTags.first + place))
        showHand(food->position(), monster->mouth().centre());
}

}  // namespace zentaqo
