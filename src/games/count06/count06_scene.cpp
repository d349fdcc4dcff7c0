/*
 * Lets the child drag babies from a row at the bottom into the cabins of a wheel. build sets up
 * the plinth first, since the wheel takes its scale and axle from it, then the babies, which
 * appear in step with the cabins. While a baby is dragged, the wheel decides which cabin is
 * hovered, and on release the scene either seats the baby there or puts it back. A seated baby
 * leaves gameLayer, which is how the scene knows that it no longer waits.
 */
#include "games/count06/count06_scene.h"

#include <utility>

#include "app/game_application.h"
#include "countscene/appear.h"
#include "countscene/bubble.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 6,
    .background = {.picture = "res/bg/bg_3.png"},
    .keepsGameLayer = true,
    .hint = {.key = "Count6Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.075f, .extraExit = 0.1f}},
};

constexpr int wheelZ = 6;
constexpr int plinthZ = 10;
constexpr int stripZ = 11;
constexpr int babyZ = 20;
constexpr int heldBabyZ = 100;
constexpr TagRange babyTags{200, FerrisWheel::cabinCount};

constexpr int babySkins = 6;
constexpr Vec2 axleOnPlinth{512, 820};

/// Above the feet by that share of the height, balloon included.
Vec2 pointOnBaby(const SkeletonNode& baby, float share) {
    return baby.position() + Vec2{0, share * baby.getRealBoundingBox().height};
}

/// After each loop, a waiting baby decides anew whether to wave.
void waveNowAndThen(SkeletonNode& baby) {
    baby.setCompletionListener([&baby](const std::string& animation, bool /*looping*/) {
        // Baby_Happy, which a picked-up baby plays, is left alone: it goes on through the drag and
        // in the cabin, unless putting the baby back starts Baby_Hi again.
        if (animation != "Baby_Hi" && animation != "Baby_Idle") return;
        const bool waves = oneIn(3);
        baby.loop(waves ? "Baby_Hi" : "Baby_Idle");
        baby.setTimeScale(waves ? 1.5f : 2);
    });
}

}  // namespace

Count6Scene::Count6Scene() : CountBaseScene(frame) {
    auto& strip = gameLayer.add<Sprite>({.z = stripZ}, "res/bg/bg_3s.png");
    strip.setScale(background->scale());
    strip.setPosition({W / 2, strip.boundingBox().height / 2});
    preload(FerrisWheel::folder);
    preload("res/anim/items/baby");
}

void Count6Scene::createNewGame() {
    // The last cabin starts at 0.3 + 5 * 0.2 = 1.3 s and grows for 0.4 s, so touch begins when the
    // wheel is complete.
    run(after(
        0.5f, [this] { build(); }, delay(1.7f), enableTouch()));
}

void Count6Scene::build() {
    addWheel();
    for (int i = 0; i < babyTags.count; ++i) addBaby(i);
}

void Count6Scene::addWheel() {
    auto& plinth = gameLayer.add<Sprite>({.z = plinthZ}, concat(FerrisWheel::folder, "wheel_plinth.png"));
    plinth.setScale(plinth.scaleForHeight(0.57f * H));
    plinth.setPosition({W / 2, plinth.boundingBox().height / 2 + 0.185f * H});
    appear(plinth, 0.3f);

    wheel = gameLayer.add<FerrisWheel>({.z = wheelZ});
    wheel->setScale(plinth.scale());
    wheel->setPosition(plinth.toWorld(axleOnPlinth));
    appear(*wheel, 0.3f);
}

void Count6Scene::addBaby(int index) {
    auto& baby =
        gameLayer.add<SkeletonNode>({.z = babyZ, .tag = babyTags.first + index}, "res/anim/items/baby.json",
                                    concat("Balloon_", randomBelow(babySkins) + 1));
    baby.loop("Baby_Hi");
    waveNowAndThen(baby);

    const float width = 0.1f * W;
    // Equal gaps between the babies and at both edges: with W = 1400, a baby gets 140 and a gap
    // 80, so the first stands at 150 and the last at 1250.
    const float gap = (W - babyTags.count * width) / (babyTags.count + 1);
    baby.setPosition({gap + width / 2 + (gap + width) * static_cast<float>(index), 0.03f * H});
    const float scale = (0.17f + 0.04f * randomWholeBelow(100) / 100) * H / 700;
    // Full size first, because the bubble is placed by the baby's box; only then does the baby
    // shrink to 0 for its entrance.
    baby.setScale(scale);
    auto& bubble = addBubble(gameLayer, pointOnBaby(baby, 0.33f), 5 * scale);

    baby.setScale(0);
    baby.run(after(FerrisWheel::entranceDelay(index), popBubble(bubble), easeBackOut(scaleTo(0.4f, scale)),
                   [&bubble] { bubble.remove(); }));
}

void Count6Scene::hint() {
    if (held) return;
    const SkeletonNode* baby = waitingBaby(randomBelow(babyTags.count));
    const int cabin = randomBelow(FerrisWheel::cabinCount);
    if (baby) showHand(pointOnBaby(*baby, 0.5f), wheel->pointInCabin(cabin, 0.3f));
}

bool Count6Scene::onTouchBegan(const Touch& touch) {
    held = HeldItem::pickUp(gameLayer, babyTags, touch.location);
    if (!held) return false;
    held->node->setZ(heldBabyZ);
    waitingBaby(held->heldIndex)->loop("Baby_Happy");
    GameApplication::playSound("res/snd/tap.mp3");
    return true;
}

// The baby's chest decides, not the finger, which may hold it by the balloon.
void Count6Scene::onTouchMoved(const Touch& touch) {
    // Comes first, so that the chest is measured at the baby's new position.
    held->follow(touch);
    wheel->hover(pointOnBaby(*waitingBaby(held->heldIndex), 0.3f));
}

void Count6Scene::onTouchEnded(const Touch& /*touch*/) {
    const HeldItem item = *std::exchange(held, std::nullopt);
    SkeletonNode& baby = *waitingBaby(item.heldIndex);
    // Copied before seat clears it. A touch that never moved has hovered over no cabin, so the
    // baby goes back.
    const std::optional<int> cabin = wheel->hoveredCabin();
    if (!cabin) {
        GameApplication::playSound("res/snd/pop.mp3");
        item.putBack();
        baby.loop("Baby_Hi");
        return;
    }

    stopHint();
    wheel->seat(baby);
    countOne();
    flyToDial(wheel->pointInCabin(*cabin, 0.42f));
}

SkeletonNode* Count6Scene::waitingBaby(int index) const {
    return gameLayer.childByTag<SkeletonNode>(babyTags.first + index);
}

}  // namespace zentaqo
