/*
 * Serves one random item, waits for a tap on it and then counts it. createNewGame schedules
 * serveFood, which sets `kind` and `food`; the tap handler uses both to pick the sound and its
 * timing. Touch opens half a second before the food exists, so hint and the tap handler test
 * `food` first.
 */
#include "games/count01/count01_scene.h"

#include <algorithm>
#include <array>

#include "app/game_application.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 1,
    .background = {.picture = "res/bg/bg_19.png", .overhangBelow = 0},
    .hint = {.key = "Count1Scene_help", .firstDelay = 4, .gesture = Gesture::Tap},
    .intro = {.tractor = {.groundY = 0.15f}},
};

struct Bite {
    const char* sound;
    float delay;  ///< from the tap to the first bite or the crack in "Tap_1"
};

// By the item's kind
constexpr std::array itemNames{"banana", "apple", "egg"};
constexpr std::array itemScales{0.55f, 0.6f, 0.65f};
constexpr std::array itemBites{Bite{"res/snd/eat_banana.mp3", 0.3f}, Bite{"res/snd/eat_apple.mp3", 0.05f},
                               Bite{"res/snd/crack.mp3", 0.3f}};

constexpr char itemFolder[] = "res/anim/items/";

}  // namespace

Count1Scene::Count1Scene() : CountBaseScene(frame) {
    for (const char* name : itemNames) preload(concat(itemFolder, name));
}

void Count1Scene::createNewGame() {
    run(after(0.5f, [this] { serveFood(); }));
    touchEnabled = true;
}

void Count1Scene::serveFood() {
    kind = drawDifferentFromLast("num_1_save", itemNames.size());
    food = gameLayer.add<SkeletonNode>({.z = 20, .tag = foodTag},
                                       concat(itemFolder, itemNames.at(kind), ".skel"));
    // With a safe area of 1000 x 500 the limit is min(600, 500) = 500, so a banana is made 0.55 *
    // 500 = 275 high.
    food->setScale(
        food->scaleForHeight(std::min(0.6f * safeArea.width, safeArea.height) * itemScales.at(kind)));
    food->loop("Idle");

    // Measured after scaling, since the box takes in the node's scale.
    const float height = food->getRealBoundingBox().height;
    food->setPosition({W / 2, -0.6f * height});
    food->run(easeBackOut(moveTo(0.5f, safeArea.centre() - Vec2{0, height / 2})));
    GameApplication::playSound("res/snd/card.mp3");
}

void Count1Scene::hint() {
    if (food) showHand(food->position() + food->getRealBoundingBox().size().at(0, 0.5f));
}

void Count1Scene::onFreeTouchEnded(const Touch& touch) {
    if (!food || !food->getRealBoundingBox().contains(touch.location)) return;
    stopHint();
    // Closed before the bite starts, so that a second tap does not count the same food again.
    touchEnabled = false;
    food->playOnce("Tap_1");
    const Bite& bite = itemBites.at(kind);
    run(after(bite.delay, sound(bite.sound), delay(0.2f), [this] { countOne(); }));
}

}  // namespace zentaqo
