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

struct Item {
    const char* name;
    float scale;
    const char* sound;
    float soundDelay;  ///< from the tap to the first bite or the crack in "Tap_1"
};

constexpr std::array<Item, 3> items{{
    {"banana", 0.55f, "res/snd/eat_banana.mp3", 0.3f},
    {"apple", 0.6f, "res/snd/eat_apple.mp3", 0.05f},
    {"egg", 0.65f, "res/snd/crack.mp3", 0.3f},
}};

constexpr char itemFolder[] = "res/anim/items/";

}  // namespace

Count1Scene::Count1Scene() : CountBaseScene(frame) {
    for (const Item& item : items) preload(concat(itemFolder, item.name));
}

void Count1Scene::createNewGame() {
    run(after(0.5f, [this] { serveFood(); }));
    touchEnabled = true;
}

void Count1Scene::serveFood() {
    kind = drawDifferentFromLast("num_1_save", items.size());
    const Item& item = items.at(kind);
    food = gameLayer.add<SkeletonNode>({.z = 20, .tag = foodTag}, concat(itemFolder, item.name, ".skel"));
    food->setScale(food->scaleForHeight(std::min(0.6f * safeArea.width, safeArea.height) * item.scale));
    food->loop("Idle");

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
    touchEnabled = false;
    food->playOnce("Tap_1");
    const Item& item = items.at(kind);
    run(after(item.soundDelay, sound(item.sound), delay(0.2f), [this] { countOne(); }));
}

}  // namespace zentaqo
