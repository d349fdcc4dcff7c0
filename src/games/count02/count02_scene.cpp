/*
 * Grows flowers step by step while a dragged sprinkler rains on them. plantFlower queues the steps
 * and later pauses the plant; onTouchMoved turns the sprinkler's position into a flower to water,
 * resumes it and clears its entry in `flowerPaused`. stepCompleted reads that entry as a step
 * ends, and counts the flower after the last one.
 */
#include "games/count02/count02_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "countscene/bubble.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 2,
    .background = {.picture = "res/bg/bg_1.png"},
    .hint = {.key = "Count2Scene_help", .firstDelay = 4, .gesture = Gesture::Base},
};

constexpr char flowerFiles[] = "res/anim/items/flower_";
constexpr int flowerKindCount = 6;
constexpr Size flowerSize{500, 650};
constexpr char lastStep[] = "Step_3";

}  // namespace

Count2Scene::Count2Scene() : CountBaseScene(frame) {
    preload(flowerFiles);
    preload(Sprinkler::folder);
}

void Count2Scene::createNewGame() {
    // The kinds are drawn here, as the lambda is made, and are distinct, so no two flowers use the
    // same file.
    const auto build = [this, flowerKinds = randomDistinct(flowerCount, flowerKindCount)] {
        for (int i = 0; i < flowerCount; ++i) plantFlower(i, flowerKinds[i]);
        bringSprinkler();
    };
    run(after(0.5f, build, delay(1.3f), enableTouch()));
}

float Count2Scene::flowerX(int index) const {
    const float firstFlowerX = 0.275f * W;
    return index == 0 ? firstFlowerX : W - firstFlowerX;
}

void Count2Scene::plantFlower(int index, int kind) {
    auto& plant = gameLayer.add<SkeletonNode>({.z = 20, .tag = index}, concat(flowerFiles, kind, ".skel"));
    plant.setContentSize(flowerSize);
    plant.setScale(plant.scaleForHeight(0.65f * std::min(0.6f * W, H)));
    plant.setPosition({flowerX(index), 0.15f * H});
    plant.loop("Idle");
    auto& bubble = addBubble(gameLayer, plant.position() + plant.getRealBoundingBox().size().at(0, 0.5f),
                             2 * plant.scale());

    const float wait = 0.3f * static_cast<float>(index);
    const auto grow = [&plant] {
        plant.playOnce("Seed").then("Step_0").then("Step_1").then("Step_2").then(lastStep);
    };
    // Shrunk only now, because the bubble's place and size above come from the full scale.
    plant.setScale(0);
    plant.run(
        after(wait, popBubble(bubble), easeBackOut(scaleTo(0.5f, plant.scaleForHeight(0.65f * H))), grow));
    plant.run(after(wait + 1.1f, [&plant] { plant.pause(); }));
    plant.setCompletionListener(
        [this, index](const std::string& step, bool /*looping*/) { stepCompleted(index, step); });
}

void Count2Scene::bringSprinkler() {
    sprinkler = gameLayer.add<Sprinkler>({.z = 21, .tag = sprinklerTag});
    sprinkler->setScale(sprinkler->scaleForHeight(0.35f * std::min(0.6f * W, H)));
    const Size size = sprinkler->boundingBox().size();
    sprinklerWidth = size.width;
    // The sprinkler's position is its centre, so its lower edge rests 0.025 * H above the bottom
    // of the screen.
    restPos = {W / 2, size.height / 2 + 0.025f * H};
    sprinkler->setPosition({W / 2, -size.height / 2});
    sprinkler->run(after(0.5f, sound("res/snd/card.mp3"), easeBackOut(moveTo(0.8f, restPos))));
}

void Count2Scene::stepCompleted(int index, const std::string& step) {
    SkeletonNode& plant = flower(index);
    // Growth halts here and not as soon as the watering stops: a step once begun plays to its end,
    // and the flower holds that pose until onTouchMoved resumes it.
    if (flowerPaused.at(index)) plant.pause();
    if (step != lastStep) return;
    burstToDial(plant.position() + plant.getRealBoundingBox().size().at(0, 0.8f));
    countOne();
}

// The hand ends where it rains on the first flower, short of the middle of even a narrow screen.
void Count2Scene::hint() {
    // 0.75 widths from the flower and half the screen's height both lie inside the zone that
    // wateringFrom accepts.
    if (!activeTouch) showHand(sprinkler->position(), {flowerX(0) + 0.75f * sprinklerWidth, H / 2});
}

bool Count2Scene::onTouchBegan(const Touch& touch) {
    return sprinkler->boundingBox().contains(touch.location);
}

void Count2Scene::onTouchMoved(const Touch& touch) {
    sprinkler->shift(touch.delta());
    const auto watering = wateringFrom(sprinkler->position());
    if (!watering) return stopWatering();

    sprinkler->pour(watering->side);
    flower(watering->flower).resume();
    // Set for the whole array first, so that moving over to one flower makes the other halt when
    // its current step ends.
    flowerPaused.fill(true);
    flowerPaused.at(watering->flower) = false;
    stopHint();
}

// Each flower has a zone on either side, from which the tilted spout is above it, and each half of the screen
// belongs to one flower.
std::optional<Count2Scene::Watering> Count2Scene::wateringFrom(Vec2 point) const {
    if (point.y <= 0.3f * H || point.y >= 0.85f * H) return std::nullopt;
    const int nearest = point.x <= W / 2 ? 0 : 1;
    // Distance in sprinkler widths: with W = 1600 and a width of 200, the first flower stands at
    // 440, and x = 600 gives 160 / 200 = 0.8, which waters it from the right, facing left.
    const float offset = (point.x - flowerX(nearest)) / sprinklerWidth;
    if (std::abs(offset) <= 0.63f || std::abs(offset) >= 1.1f) return std::nullopt;
    return Watering{nearest, offset > 0 ? Sprinkler::Towards::Left : Sprinkler::Towards::Right};
}

void Count2Scene::stopWatering() {
    sprinkler->stopPouring();
    flowerPaused.fill(true);
}

void Count2Scene::parkSprinkler() {
    // hint shows no hand while a touch is active, so it can do so again from here on.
    activeTouch.reset();
    stopWatering();
    sprinkler->setFlippedX(false);
    sprinkler->setPosition(restPos);
}

}  // namespace zentaqo
