/*
 * Three hens lay eggs at a steady pace, and the player drags a basket under them. Each frame
 * update() tests the falling eggs against the basket, which catches them, knocks them aside or
 * lets them pass. An egg's tag says that it is still falling: one that bounces gets another tag,
 * and a caught one leaves the game layer for the basket, so neither is tested again. Counting
 * stops the updates at the target.
 */
#include "games/count14/count14_scene.h"

#include <algorithm>
#include <array>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 14,
    .background = {.picture = "res/bg/bg_19.png"},
    .nextButtonTop = 1,
    .dial = {.maxWidth = 0.16},
    .hint = {.key = "Count14Scene_help", .firstDelay = 4, .gesture = Gesture::DragAndBack},
    .intro = {.tractor = {.groundY = 0.12f}},
};

constexpr char bounceSounds[] = "res/snd/egg_";

constexpr int henCount = 3;
constexpr int eggKinds = 4;
constexpr float secondsPerEgg = 1.75f;
constexpr Vec2 layingPoint{83, 283};  ///< in the hen's space

// Falling eggs pass between the back and the front of the basket, so they seem to drop into it.
constexpr int henZ = 20;
constexpr Place basketPlace{.z = 20, .tag = 100};
constexpr int eggZ = 21;
constexpr Place basketFrontPlace{.z = 22};
constexpr int caughtEggZ = 101;
constexpr int sparkleZ = 220;

constexpr int firstHenTag = 200;
constexpr int firstEggTag = 300;
constexpr int firstBouncedTag = 500;

}  // namespace

Count14Scene::Count14Scene() : CountBaseScene(frame) {
    for (const char* prefix : {"res/game/egg/hen", bounceSounds}) preload(prefix);
}

// The hens and the basket

void Count14Scene::createNewGame() {
    const float progressDialHeight = dialBox().height;
    nextButton->shift({0, -progressDialHeight});
    run(after(0.5f, [this] {
        addHens();
        addBasket();
    }));
    // By now the hens and the basket have been added and have finished moving in. update() uses
    // the basket without checking for it, so it must not start sooner.
    run(after(1, enableTouch(), [this] { scheduleUpdate(); }));
}

// The row has one gap between neighbours and two at each end.
void Count14Scene::addHens() {
    std::array<int, henCount> skins{0, 1, 2};
    shuffle(skins);
    for (int i = 0; i < henCount; ++i) {
        auto& hen = gameLayer.add<SkeletonNode>({henZ, firstHenTag + i}, "res/game/egg/hen.skel",
                                                concat("Skin_", skins[i]));
        hen.loop("Idle");
        hen.setScale(hen.scaleForHeight(0.33f * H));
        const float width = hen.getRealBoundingBox().width;
        // Two gaps between three hens and two at each end make six. In a safe area 1000 wide, hens
        // of 200 leave gaps of 67 and stand at 233, 500 and 767.
        const float gap = (safeArea.width - henCount * width) / (henCount + 3);
        const float x = 2 * gap + width / 2 + static_cast<float>(i) * (width + gap);
        // Starts half a view too high, and the move below brings it down by the same amount.
        hen.setPosition(safeArea.at(0, 0.65f) + Vec2{x, 0.5f * H});
        hen.run(easeBackOut(moveBy(0.5f, {0, -0.5f * H})));
    }
}

void Count14Scene::addBasket() {
    basket = gameLayer.add<Sprite>(basketPlace, sheetFrame("basket.png"));
    basketFront = gameLayer.add<Sprite>(basketFrontPlace, sheetFrame("basket_front.png"));
    for (Sprite* half : {basket.get(), basketFront.get()}) {
        // Taken from the first hen, so the hens must be there already.
        half->setScale(1.25f * gameLayer.childByTag(firstHenTag)->scale());
        const Size size = basket->boundingBox().size();
        // Both halves are placed by the size of the back one, which has its scale from the first
        // round of the loop. They start below the view at -0.55 of the height and rise 1.4, to
        // 0.85.
        half->setPosition(size.at(0.7f, -0.55f));
        half->run(easeBackOut(moveBy(0.5f, size.at(0, 1.4f))));
    }
}

// Dragging the basket

bool Count14Scene::onTouchBegan(const Touch& touch) {
    return basket->boundingBox().contains(touch.location);
}

void Count14Scene::onTouchMoved(const Touch& touch) {
    // Adds the finger's step instead of jumping to the finger, so the basket stays where it was
    // gripped.
    moveBasketTo(basket->position().x + touch.delta().x);
}

// Half of the basket comes back onto the screen, so that it can be grabbed again.
void Count14Scene::onTouchEnded(const Touch& /*touch*/) {
    moveBasketTo(std::clamp(basket->position().x, 0.f, W));
}

void Count14Scene::moveBasketTo(float x) {
    // Dragging and coming back both pass through here, which keeps the two halves together.
    basket->setPosition({x, basket->position().y});
    basketFront->setPosition(basket->position());
}

void Count14Scene::hint() {
    // The basket is added right after the hens, so before the first hen is there it cannot be
    // pointed at.
    if (activeTouch || !gameLayer.childByTag(firstHenTag)) return;
    showHand(basket->position(), basket->position() + Vec2{0.2f * W, 0});
}

// The eggs

void Count14Scene::update(float seconds) {
    eggTimer += seconds;
    if (eggTimer >= secondsPerEgg) {
        // Starts again from zero and drops the remainder, so a long frame yields one egg and not
        // several.
        eggTimer = 0;
        createEgg();
    }
    // The counter is checked for each egg, as a catch within this loop can reach the target; the
    // eggs after it are then left alone.
    for (int slot = 0; slot < eggSlots && counter < target; ++slot) {
        if (Node* egg = gameLayer.childByTag(firstEggTag + slot)) testEgg(*egg);
    }
}

// A hen that is not there lays nothing.
void Count14Scene::createEgg() {
    const int tag = freeEggTag();
    auto* hen = gameLayer.childByTag<SkeletonNode>(firstHenTag + randomBelow(henCount));
    if (!hen) return;
    hen->playOnce("Lays").thenLoop("Idle");

    auto& egg = gameLayer.add<Sprite>({eggZ, tag}, sheetFrame(concat("egg_", randomBelow(eggKinds), ".png")));
    egg.setScale(1.5f * hen->scale());
    egg.setPosition(hen->toWorld(layingPoint));
    // Falls a full view height in 1.5 to 1.99 seconds, so eggs differ in speed.
    egg.run(moveBy(1.5f + randomWholeBelow(50) / 100, {0, -H}));
}

int Count14Scene::freeEggTag() {
    // Takes the lowest free slot: with eggs in slots 0, 1 and 3 the next one gets 2. eggSlots only
    // grows, so that update() looks at every slot used so far.
    int slot = 0;
    while (gameLayer.childByTag(firstEggTag + slot)) ++slot;
    eggSlots = std::max(eggSlots, slot + 1);
    return firstEggTag + slot;
}

// An egg that has passed the rim still counts for a basket that comes late.
void Count14Scene::testEgg(Node& egg) {
    const Rect basketBox = basket->boundingBox();
    const Rect eggBox = egg.boundingBox();
    // Nothing is decided until the egg's lower edge is down to nine tenths of the basket's height.
    if (eggBox.y > basketBox.y + 0.9f * basketBox.height) return;

    const float offCentre = std::abs(egg.position().x - basket->position().x);
    // With a basket 200 wide and an egg 40 wide, less than 63 off centre is caught and less than
    // 114 bounces. Anything further out falls on, and is removed once it is below the view.
    if (offCentre < 0.375f * basketBox.width - 0.3f * eggBox.width) {
        catchEgg(egg);
    } else if (offCentre < 0.5f * basketBox.width + 0.35f * eggBox.width) {
        bounce(egg);
    } else if (egg.position().y < -0.5f * eggBox.height) {
        egg.remove();
    }
}

void Count14Scene::catchEgg(Node& egg) {
    stopHint();
    // Kept for the sparkle, since another egg may be caught before it reaches the dial.
    const int count = ++counter;
    if (count == target) unscheduleUpdate();

    egg.stopAllActions();
    egg.moveInto(*basket, caughtEggZ);
    // Position and scale still hold the game layer's values and are converted to the basket's
    // space. Eggs have 1.5 and the basket 1.25 times a hen's scale, so the egg's scale becomes
    // 1.2.
    egg.setPosition(basket->toLocal(egg.position()));
    egg.setScale(egg.scale() / basket->scale());
    egg.run(rotateTo(0.1f, randomWholeBelow(130) - 65));

    const float width = basket->contentSize().width;
    // Keeps the egg within the middle half of the basket, at 0.8 to 1.5 times its own height, so
    // that the eggs pile up unevenly.
    const Vec2 restingPoint{std::clamp(egg.position().x, 0.25f * width, 0.75f * width),
                            (0.8f + randomWholeBelow(700) / 1000) * egg.boundingBox().height};
    egg.run(sequence(moveTo(0.1f, restingPoint), [this, restingPoint, count] {
        // Worked out on landing, because the basket may have been dragged on meanwhile.
        flyToDial(basket->toWorld(restingPoint),
                  {.seconds = 0.3f, .z = sparkleZ, .curved = true, .arrived = [this, count] {
                       setProgress(count);
                   }});
    }));
}

void Count14Scene::bounce(Node& egg) {
    // Slot 3 goes from tag 303 to 503, which frees it for a new egg.
    egg.setTag(*egg.tag() - firstEggTag + firstBouncedTag);
    egg.stopAllActions();
    const float extra = randomWholeBelow(200) / 1700;
    // Flies away from the basket's middle, by 0.15 to 0.27 of the view's width to the left or 0.1
    // to 0.22 to the right, and ends below the view.
    const float sideways = egg.position().x < basket->position().x ? -0.15f - extra : 0.1f + extra;
    egg.run(jumpTo(0.3f, {egg.position().x + sideways * W, -0.1f * H}, 0.15f * H));
    GameApplication::playSound(concat(bounceSounds, randomBelow(2), ".mp3"));
}

}  // namespace zentaqo
