/*
 * Plants eleven flowers, shows one of them in a bubble and sends a bee to it when the child taps
 * it. The bee goes round a ring of methods: leaveHive, patrol, visit, flyHome, comeBack and
 * leaveHive again; a right tap starts visit, and the other steps follow from the one before. Touch
 * closes with a tap on a flower and reopens after 0.1 seconds if it was wrong, or at the next
 * patrol if it was right. `flowerKinds` holds the progress, since a found flower's entry becomes
 * `visited`.
 */
#include "games/count11/count11_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 11,
    .background = {.picture = "res/bg/bg_12.png"},
    .keepsGameLayer = true,
    .hint = {.key = "Count11Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro = {.never = IntroVehicle::Airplane, .tractor = {.z = 2, .extraExit = 0.1f}},
};

constexpr int treeZ = 5;
// Below the hive's 15, so the hive covers the bee while it is inside.
constexpr int beeInHiveZ = 10;
constexpr int hiveZ = 15;
constexpr Place bubblePlace{.z = 18, .tag = 2};
constexpr int frontRowZ = 20;
constexpr int beeFlyingZ = 25;
constexpr int sparkleZ = 100;

constexpr int firstFlowerTag = 200;
constexpr int columns = 4;
// Must differ from each real kind; those count up from 0.
constexpr int visited = -1;

}  // namespace

Count11Scene::Count11Scene() : CountBaseScene(frame) {
    auto& tree = gameLayer.add<Sprite>({treeZ}, "res/game/bee/bee_top.png");
    treeScale = tree.scaleToFit({0.7f * W, 0.95f * H});
    tree.setScale(treeScale);
    tree.setPosition(Vec2{W, H} - tree.boundingBox().size().at(0.5f, 0.5f));
    hivePos = tree.toWorld({907.5f, 919});
    beeScale = 0.3f * treeScale;

    auto& hive = gameLayer.add<Sprite>({hiveZ}, "res/game/bee/bee_hive.png");
    hive.setScale(treeScale);
    hive.setPosition(hivePos);

    bubble = gameLayer.add<WishBubble>(bubblePlace, "res/game/bee/quiz.png");
    bubble->setAnchor({1, 0});
    bubble->setPosition(tree.toWorld({725, 980}));

    preload("res/game/bee/");
    preload("res/anim/items/bee");
}

void Count11Scene::createNewGame() {
    // Distinct kinds let a wish mean exactly one flower, which works as long as `target` is no
    // more than the 16 kinds.
    flowerKinds = randomDistinct(target, Flower::kindCount);
    const auto build = [this] {
        plantFlowers();
        chooseWanted();
        bubble->showWish(Flower::smallPicture(targetKind), {138, 132}, 0.5f);
        bubble->openAfter(1, treeScale);
        createBee();
    };
    // The bee needs one second from build to its first patrol, and the flowers are full-grown by
    // then too, so the 1.5 seconds outlast both and no tap can cut the bee's exit short.
    run(after(0.5f, build, delay(1.5f), enableTouch()));
}

// The flowers

void Count11Scene::plantFlowers() {
    const float cell = std::min(0.7f * safeArea.width / columns, 0.3f * H);
    // With a safe width of 1000 and H of 600, a cell is min(175, 180) = 175 and the gap (800 -
    // 700) / 5 = 20.
    const float gap = (0.8f * safeArea.width - columns * cell) / (columns + 1);

    for (int i = 0; i < target; ++i) {
        const int row = i / columns;
        // Even rows stand half a column to the right, so neighbouring rows are staggered.
        const float column = static_cast<float>(i % columns) + (row % 2 == 0 ? 0.5f : 0);
        // The flowers' z is 20, 19 and 18 from the front row back, and each one's soil lies one
        // below and one above it. The flying bee, at 25, passes over them all.
        const int z = frontRowZ - row;

        auto& flower = gameLayer.add<Flower>({.z = z, .tag = firstFlowerTag + i}, flowerKinds[i]);
        const float scale = flower.scaleForHeight(cell);
        flower.setPosition(
            {safeArea.x + gap + cell / 2 + column * (cell + gap), 0.15f * cell + 0.17f * H * row});
        flower.setScale(0);
        // Waits until the soil has finished growing, so the flower rises out of a full mound.
        flower.run(after(0.5f, scaleTo(0.5f, scale)));

        auto& soil = gameLayer.add<Sprite>({z - 1}, "res/game/bee/soil.png");
        auto& soilFront = gameLayer.add<Sprite>({z + 1}, "res/game/bee/soils.png");
        for (Sprite* mound : {&soil, &soilFront}) {
            mound->setPosition(flower.position() - Vec2{0, 0.25f * scale * soil.contentSize().height});
            mound->setScale(0);
            mound->run(scaleTo(0.5f, scale));
        }
    }
}

// The tag must exist, so `index` has to be from 0 to target - 1 and the flowers planted.
Flower& Count11Scene::flowerAt(int index) const {
    return *gameLayer.childByTag<Flower>(firstFlowerTag + index);
}

void Count11Scene::onFreeTouchEnded(const Touch& touch) {
    // Where hit areas overlap, the lowest index wins, which is the flower in the row nearer the
    // front.
    int index = 0;
    while (index < target && !flowerAt(index).isHitBy(touch.location)) ++index;
    if (index == target) return;

    touchEnabled = false;
    // `targetKind` is never `visited`, so a tap on a flower already found is refused like a wrong
    // one.
    if (flowerKinds[index] == targetKind) {
        flowerKinds[index] = visited;
        visit(flowerAt(index));
    } else {
        flowerAt(index).refuse();
        GameApplication::playSound("res/snd/pop.mp3");
        run(after(0.1f, enableTouch()));
    }
}

void Count11Scene::hint() {
    const auto wanted = std::ranges::find(flowerKinds, targetKind);
    if (!touchEnabled || wanted == flowerKinds.end()) return;
    showHand(flowerAt(static_cast<int>(wanted - flowerKinds.begin())).headPoint());
}

// Drawn from the whole board until an unvisited flower comes up; with none left the wish stays.
void Count11Scene::chooseWanted() {
    // Without this exit the loop below would never end once the last flower is found.
    if (std::ranges::count(flowerKinds, visited) == std::ssize(flowerKinds)) return;
    do {
        targetKind = randomOf(flowerKinds);
    } while (targetKind == visited);
}

// The bee's round. It is drawn facing left, so mirrored it faces right.

void Count11Scene::createBee() {
    bee = gameLayer.add<SkeletonNode>({beeInHiveZ}, "res/anim/items/bee.skel");
    bee->loop("Idle");
    bee->setScale(beeScale / 2);
    bee->setPosition(hivePos);
    bee->run(after(0.5f, [this] { leaveHive(); }));
}

void Count11Scene::leaveHive() {
    bee->run(scaleTo(0.5f, beeScale));
    bee->run(sequence(moveBy(0.5f, {-0.2f * W, 0.05f * H}), [this] { patrol(); }));
}

void Count11Scene::patrol() {
    bee->loop("Fly");
    bee->setZ(beeFlyingZ);
    const Vec2 start = bee->position();
    const Vec2 leftEdge{bee->getRealBoundingBox().width / 2, start.y};
    const auto turn = [this] { bee->setMirrored(!bee->getIsFlipX()); };
    // Two turns a round leave the bee facing left again at `start`, ready for the next trip.
    bee->run(repeatForever(sequence(moveTo(4, leftEdge), turn, moveTo(4, start), turn)));
    // The first time out, the flowers are still growing.
    if (counter > 0) touchEnabled = true;
}

void Count11Scene::visit(const Flower& flower) {
    stopHint();
    GameApplication::playSound("res/snd/magic.mp3");
    const Vec2 head = flower.headPoint();
    sparkleAt(head, sparkleZ);

    const auto eat = [this] {
        bee->playOnce("Eat").thenLoop("Idle");
        GameApplication::playSound("res/snd/eat_banana.mp3");
    };
    // Ends the endless patrol, whose moves and turns would otherwise run against the flight to the
    // flower.
    bee->stopAllActions();
    bee->setMirrored(head.x >= bee->position().x);
    // The flight time grows with distance: half a view width takes 0.75 seconds.
    bee->run(sequence(moveTo(flightSeconds(bee->position(), head), head), eat, delay(0.5f),
                      [this] { flyHome(); }));
}

// The hive is entered from the left, so a bee that is too near it swings out first.
void Count11Scene::flyHome() {
    bee->loop("Fly_Full");
    bee->setMirrored(true);

    const Vec2 start = bee->position();
    const Vec2 approach{hivePos.x - 1.75f * bee->getRealBoundingBox().width, hivePos.y};
    // A bee already left of the approach point, or level with it, flies straight in: `via` is its
    // own position and `out` becomes 0.
    const Vec2 via = approach.x < start.x ? approach : start;
    const float out = flightSeconds(start, via);
    const float in = flightSeconds(via, hivePos);

    const auto count = [this] { countOne(); };
    bee->run(sequence(moveTo(out, via), moveTo(in, hivePos)));
    // Drops behind the hive 0.3 seconds before arriving, so the bee slips in under its edge; a
    // very short flight still waits 0.1 seconds.
    bee->run(after(std::max(out + in - 0.3f, 0.1f), [this] { bee->setZ(beeInHiveZ); }));
    // The shrinking lasts as long as the flight, so the count falls on the arrival. If
    // targetReached comes before the half-second wait is over, it stops this sequence and the bee
    // does not come back out.
    bee->run(sequence(scaleTo(out + in, beeScale / 2), count, delay(0.5f), [this] { comeBack(); }));
}

void Count11Scene::comeBack() {
    bee->loop("Idle");
    bee->setMirrored(false);
    leaveHive();
    chooseWanted();
    bubble->changeWish(Flower::smallPicture(targetKind));
}

}  // namespace zentaqo
