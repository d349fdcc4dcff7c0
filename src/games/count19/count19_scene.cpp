/*
 * Sends ladybugs from one edge of the screen to the opposite one and counts those that are tapped.
 * update() spawns them at a shrinking interval, and each leaves through removeBug(), at the end of
 * its path or from tapBug(). While a tapped bug's count flies to the dial, touchEnabled is false,
 * which also halts spawning and hints.
 */
#include "games/count19/count19_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "countscene/held_item.h"
#include "countscene/ladybug.h"
#include "countscene/number_label.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

/// Each of the three about one time in three.
const char* drawGround() {
    if (oneIn(3)) return "res/bg/bg_14.png";
    // Reached two times in three, so an even draw gives each of these 2/3 * 1/2 = 1/3.
    return oneIn(2) ? "res/bg/bg_16.png" : "res/bg/bg_13.png";
}

CountConfig frame() {
    return {
        .number = 19,
        .background = {.picture = drawGround()},
        .hint = {.key = "Count19Scene_help", .firstDelay = 6, .gesture = Gesture::QuickTap},
        .intro = {.never = IntroVehicle::Tractor},
    };
}

constexpr int bugZ = 3;
constexpr int burstZ = 99;

// Listed around the screen, so that the opposite edge is two steps on: from Left, (3 + 2) % 4
// gives 1, Right.
enum Edge { Bottom, Right, Top, Left, EdgeCount };

/// From 0.1 to 1, and mostly small.
float randomExtra() {
    return 1 / (1 + randomWholeBelow(10));
}

}  // namespace

Count19Scene::Count19Scene() : CountBaseScene(frame()) {
    preload(Ladybug::filePrefix);
}

void Count19Scene::createNewGame() {
    run(after(0.5f, enableTouch(), [this] {
        scheduleUpdate();
        createBug();
        createBug();
    }));
}

void Count19Scene::update(float seconds) {
    if (!touchEnabled || !isPlaying()) return;
    spawnTimer += seconds;
    if (spawnTimer < spawnInterval) return;
    spawnTimer = 0;
    // Shrinks by 1% with each timed bug, from 1.5 to 1.485 and so on, and rests at 0.7 after 76 of
    // them.
    spawnInterval = std::max(0.99f * spawnInterval, minSpawnInterval);
    createBug();
}

void Count19Scene::createBug() {
    const int edge = randomBelow(EdgeCount);
    const Vec2 start = pointBeyond(edge);
    const Vec2 end = pointBeyond((edge + 2) % EdgeCount);
    const float height = (0.2f + 0.1f * randomExtra()) * H;
    const int colour = randomBelow(labelColors.size());
    const float secondsPerWidth = 10 + 5 * randomExtra();

    auto& bug = gameLayer.add<Ladybug>({.z = bugZ, .tag = colour}, labelColors.at(colour), height);
    bug.setPosition(start);
    bug.setRotation(GameApplication::getAngel(end, start));
    // The time grows with the length of the path, so a long slanting way is not crawled faster
    // than a short one.
    bug.run(
        sequence(moveTo(secondsPerWidth * distance(start, end) / W, end), [this, &bug] { removeBug(bug); }));
    bugs.push_back(&bug);
}

Vec2 Count19Scene::pointBeyond(int edge) const {
    const float beyond = edge == Bottom || edge == Left ? -0.2f : 1.2f;
    if (edge == Bottom || edge == Top) return {randomWholeBelow(W), beyond * H};
    return {beyond * W, randomWholeBelow(H)};
}

void Count19Scene::removeBug(SkeletonNode& bug) {
    // The list holds plain pointers, so the bug must leave it before the node goes, or hint() and
    // the hit test would read a dead one.
    std::erase(bugs, &bug);
    bug.remove();
}

void Count19Scene::hint() {
    if (!touchEnabled) return;
    const auto isInSight = [this](const SkeletonNode& bug) { return isInTheOpen(bug.position()); };
    if (const Node* bug = newest(bugs, isInSight)) showHand(bug->position());
}

void Count19Scene::onFreeTouchEnded(const Touch& touch) {
    const auto isHit = [&](const SkeletonNode& bug) {
        return bug.getRealBoundingBox().contains(touch.location);
    };
    if (SkeletonNode* bug = newest(bugs, isHit)) tapBug(*bug);
}

void Count19Scene::tapBug(SkeletonNode& bug) {
    stopHint();
    touchEnabled = false;
    const auto countStep = [this] {
        touchEnabled = true;
        countOne();
    };
    // The flight and the burst read the bug's position, colour and scale, so it can be removed
    // only after both.
    flyToDial(bug.position(), {.arrived = countStep});
    burst(bug);
    removeBug(bug);
    GameApplication::playSound("res/snd/tap.mp3");
}

void Count19Scene::burst(const Node& bug) {
    auto sparks = ParticleSettings::load("res/effect/bug_tap.plist");
    sparks.startColor = {particleColor(bug.color(), 1), {0, 0, 0, 1}};
    sparks.endColor = {particleColor(bug.color(), 0), {0, 0, 0, 1}};
    sparks.speed.value = 400 * bug.scale();
    sparks.startSize = {0.5f * bug.scale() * sparks.startSize.value, 2};
    sparks.endSize.value *= 0.1f * bug.scale();
    sparks.life.value = 0.5f;
    sparks.duration = 0.12f;
    sparks.texture = "res/effect/sign.png";

    // A child of the layer and not of the bug, so the sparks outlast the bug, which tapBug()
    // removes next.
    auto& emitter = gameLayer.add<ParticleSystem>({burstZ}, std::move(sparks));
    emitter.setPosition(bug.position());
    emitter.removeWhenFinished();
}

}  // namespace zentaqo
