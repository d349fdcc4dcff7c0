/*
 * Flies a ship over an endless background and lets taps shoot down meteorites. The game layer
 * carries the background tiles and scrolls; ship, meteorites, beams and explosions are children of
 * the scene and keep their own paths. createNewGame() brings in the ship, then startScrolling()
 * sets off the tiles and update(), which adds meteorites and drops those that have passed. A tap
 * on a meteorite leads through hit() to a beam, an explosion and the count. `meteors` lists those
 * that can still be hit.
 */
#include "games/count18/count18_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "countscene/held_item.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

// Dial, reward, hint and vehicles are attached to the scene, because on the game layer they would
// drift off to the left with the background.
constexpr CountConfig frame{
    .number = 18,
    .keepsGameLayer = true,
    .dial = {.parent = Parent::Scene, .z = 200},
    .reward = {.parent = Parent::Scene, .z = 220, .dimParent = Parent::Scene},
    .hint = {.key = "Count18Scene_help",
             .firstDelay = 4,
             .gesture = Gesture::ShortTap,
             .parent = Parent::Scene},
    .intro = {.never = IntroVehicle::Tractor,
              .balloon = {.parent = Parent::Scene},
              .airplane = {.parent = Parent::Scene}},
};

constexpr int firstTileTag = 100;
constexpr int meteorZ = 101;
constexpr int beamZ = 102;
constexpr int shipZ = 103;
constexpr int explosionZ = 103;

constexpr int tileCount = 3;
constexpr int meteorLooks = 7;
constexpr int beamFrames = 25;
constexpr float spawnInterval = 1.75f;
constexpr float noseAhead = 267;  // of the ship's origin, in its own units

std::string beamPicture(int index) {
    return concat("res/game/effect/magic_", index % beamFrames, ".png");
}

/// One of a hundred even steps from `low` up to `high`, which is left out.
float randomStep(float low, float high) {
    return low + (high - low) * randomWholeBelow(100) / 100;
}

}  // namespace

Count18Scene::Count18Scene() : CountBaseScene(frame) {
    std::vector<std::string> tiles(tileCount);
    for (int i = 0; i < tileCount; ++i) tiles[i] = concat("res/game/spaceship/bg_spaceship_", i, ".png");
    Engine::current().assets().loadTogether(tiles);

    for (int i = 0; i < tileCount; ++i) {
        auto& tile = gameLayer.add<Sprite>({.tag = firstTileTag + i}, tiles[i]);
        tile.setScale(tile.scaleToCover(visibleSize));
        // The tiles must be equally wide, since this one width serves for placing, scrolling and
        // wrapping them.
        tileW = tile.contentSize().width * tile.scale();
        tile.setPosition({(i + 0.5f) * tileW, H / 2});
    }
    preload("res/game/spaceship/");
    preload("res/game/effect/magic_");
}

// The flight

void Count18Scene::createNewGame() {
    const Vec2 station = visibleSize.at(0.175f, 0.5f);
    ship = add<SkeletonNode>({shipZ}, "res/game/spaceship/spaceship.skel");
    ship->loop("fly");
    ship->setScale(ship->scaleToFit({0.4f * safeArea.width, 0.4f * safeArea.height}));
    ship->setPosition({-0.4f * safeArea.width, station.y});
    ship->run(moveTo(0.5f, station));
    // Reckoned from the station and not from the ship, which is still on its way in. The ship has
    // arrived by the time touch opens.
    nosePos = station + Vec2{noseAhead * ship->scale(), 0};

    const auto setOff = [this] { startScrolling(); };
    run(after(0.5f, setOff, delay(0.5f), enableTouch()));
}

void Count18Scene::startScrolling() {
    gameLayer.run(repeatForever(sequence(moveBy(10, {-tileW, 0}), [this] { wrapTile(); })));
    // Starting the timer at 1.25 of 1.75 seconds brings the first meteorite after half a second.
    spawnTimer = spawnInterval - 0.5f;
    scheduleUpdate();
}

// Runs after each tile width of scrolling, when the leftmost tile has just left the view, and puts
// that tile behind the other two. With three tiles, the shifts 0, 1, 2, 3 move the tiles 0, 1, 2,
// 0.
void Count18Scene::wrapTile() {
    gameLayer.childByTag(firstTileTag + bgShiftCount % tileCount)->shift({tileCount * tileW, 0});
    ++bgShiftCount;
}

void Count18Scene::update(float seconds) {
    spawnTimer += seconds;
    if (spawnTimer >= spawnInterval) {
        spawnTimer = 0;
        createItem();
    }
    for (const auto& meteor : meteors) {
        if (meteor->boundingBox().right() < 0) meteor->remove();
    }
    // Removing a meteorite empties its handle. The empty ones are erased here, as erasing inside
    // the loop would upset its iteration.
    std::erase_if(meteors, [](const auto& meteor) { return !meteor; });
}

void Count18Scene::createItem() {
    auto& meteor =
        add<Sprite>({meteorZ}, concat("res/game/spaceship/meteorite_", randomBelow(meteorLooks), ".png"));
    const float size = randomStep(0.2f, 0.3f) * H;
    const float fromEdge = randomStep(0.1f, 0.3f) * H;
    // The centre is 0.1 to 0.3 H from the upper or lower edge, which leaves half height, where the
    // ship flies, free.
    const float y = oneIn(2) ? H - fromEdge : fromEdge;
    meteor.setScale(meteor.scaleForHeight(size));
    meteor.setPosition({W + size, y});

    const float quarterTurnSeconds = randomStep(2, 4);
    meteor.run(repeatForever(rotateBy(quarterTurnSeconds, oneIn(2) ? 90 : -90)));
    meteor.run(moveTo(randomStep(6, 8), {-size, y}));
    meteors.emplace_back(meteor);
}

// The hand aims ahead, at where the meteorite will be when it presses.
void Count18Scene::hint() {
    if (activeTouch || !touchEnabled) return;
    const Sprite* meteor = newest(
        meteors, [this](const Sprite& one) { return one.position().x > W / 2 && one.position().x < W; });
    if (meteor) showHand(meteor->position() - Vec2{0.13f * W, 0});
}

// Shooting

void Count18Scene::onTouchEnded(const Touch& touch) {
    Sprite* meteor = newest(meteors, [&](const Sprite& one) {
        // The beam starts at the nose, so a meteorite whose centre has passed it can no longer be
        // hit.
        return one.boundingBox().contains(touch.location) && one.position().x > nosePos.x;
    });
    if (meteor) hit(*meteor);
}

void Count18Scene::hit(Sprite& meteor) {
    stopHint();
    touchEnabled = false;
    // Once off the list, the meteorite is out of reach of update(), which could otherwise remove
    // it before the explosion. The node itself lives on until blast() removes it, so the reference
    // in `burst` holds.
    std::erase_if(meteors, [&](const auto& one) { return one.get() == &meteor; });
    meteor.stopAllActions();
    ++counter;

    const auto burst = [this, &meteor] { blast(meteor); };
    // The beam is fired here, while the lambda is being made, and not when it runs. Counted from
    // then, the explosion comes at 0.15 seconds and the end of the beam at 0.35.
    const auto finish = [this, &beam = fireBeamAt(meteor.position())] {
        touchEnabled = true;
        beam.remove();
        setProgress(counter);
    };
    run(after(0.15f, burst, delay(0.2f), finish));
    if (counter == target) flyAway();
}

Sprite& Count18Scene::fireBeamAt(Vec2 point) {
    auto& beam = add<Sprite>({beamZ}, beamPicture(0));
    beam.setAnchor({0.5f, 0.033f});
    // The picture is stretched lengthwise to reach from the nose to the meteorite, while its width
    // is that of a beam W / 2 long, however near the target is.
    beam.setScale({beam.scaleForHeight(W / 2), beam.scaleForHeight(distance(nosePos, point))});
    beam.setPosition(nosePos);
    beam.setRotation(GameApplication::getAngel(point, nosePos));
    // The picture changes run on the beam itself, so those still waiting when it is removed go
    // with it.
    for (int i = 1; i <= beamFrames; ++i)
        beam.run(after(i * 0.025f, [&beam, i] { beam.setPicture(beamPicture(i)); }));
    GameApplication::playSound("res/snd/thunder.mp3");
    return beam;
}

void Count18Scene::blast(Sprite& meteor) {
    auto& explosion = add<SkeletonNode>({explosionZ}, "res/game/spaceship/explosion.skel");
    explosion.setTimeScale(2);
    explosion.playOnce("fire");
    explosion.setScale(meteor.scale());
    explosion.setPosition(meteor.position());
    explosion.run(after(0.5f, removeSelf()));

    meteor.remove();
    GameApplication::playSound("res/snd/bomb.mp3");
    // The meteorite is gone by now, so the flight starts from the explosion, which took over its
    // position.
    flyToDial(explosion.position(), {.seconds = 0.3f, .z = 220});
}

// On narrow screens the flame starts beyond the left edge, and one screen's width would leave it in sight.
void Count18Scene::flyAway() {
    // Stops new meteorites; the background scrolls on, as its movement is an action of the game
    // layer.
    unscheduleUpdate();
    // With the ship at x = 175 and a scale of 0.8, 267 * 0.8 - 175 gives 38.6 more to fly. On
    // wider screens the difference is negative and counts as zero.
    const float overhang = std::max(0.f, noseAhead * ship->scale() - ship->position().x);
    ship->run(after(0.3f, moveBy(2, {W + overhang, 0})));
}

}  // namespace zentaqo
