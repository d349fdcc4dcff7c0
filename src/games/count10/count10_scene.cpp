/*
 * Slides a hive with ten blobs in from the right and a bear in from the left, then lets the child
 * drag the blobs to the bear's mouth. The slides take 0.5 seconds; touch opens and the mouth is
 * measured after 0.6, because drops are judged by where the bear finally stands. `held` carries a
 * blob from touch to release, when it is either eaten and removed or put back.
 */
#include "games/count10/count10_scene.h"

#include <algorithm>
#include <array>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 10,
    .background = {.picture = "res/bg/bg_10.png",
                   .overhangBelow = 0,
                   .tag = std::nullopt,
                   .foreground = "res/bg/bg_10s.png",
                   .foregroundZ = 60},
    .gameLayerZ = 50,
    .reward = {.parent = Parent::Scene},
    .hint = {.key = "Count10Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.balloon = {.parent = Parent::Scene}},
};

constexpr char slideSound[] = "res/snd/card.mp3";
constexpr char drinkSound[] = "res/snd/drink.mp3";
constexpr char missSound[] = "res/snd/pop.mp3";

/// Where the blobs stand, in pixels of the hive.
// clang-format off
constexpr std::array<Vec2, frame.number> cellPos{{
    {268, 590}, {438, 687}, {606, 786}, {609, 590}, {439, 492},
    {267, 393}, {780, 492}, {610, 394}, {436, 295}, {611, 197},
}};
// clang-format on

constexpr int hiveZ = 5;
constexpr int bearZ = 9;
constexpr int blobZ = 15;
constexpr TagRange blobTags{.first = 10, .count = frame.number};

/// Brings a node to where it stands from `offsetX` beside it.
void slideIn(Node& node, float offsetX) {
    // Shifting away and moving back by the same amount ends where the caller put the node, so its
    // position must be set before this call.
    node.shift({offsetX, 0});
    node.run(easeBackOut(moveBy(0.5f, {-offsetX, 0})));
}

}  // namespace

Count10Scene::Count10Scene() : CountBaseScene(frame) {
    for (const char* prefix : {"res/game/bear/", slideSound, drinkSound, missSound}) preload(prefix);
}

// The hive and the bear

void Count10Scene::createNewGame() {
    addHive();
    addBear();
    GameApplication::playSound(slideSound);
    // The bear's own step, so that even within one long frame it comes after the bear's slide.
    bear->run(after(0.6f, enableTouch(), [this] { locateMouth(); }));
}

void Count10Scene::addHive() {
    auto& hive = gameLayer.add<Sprite>({hiveZ}, "res/game/bear/bee_hive.png");
    hive.setScale(hive.scaleToFit({0.5f * W, 1.3f * H}));
    const Size size = hive.boundingBox().size();
    hive.setPosition({W - 0.5f * size.width, std::max(0.61f * H, 0.46f * size.height)});
    fillCells(hive);
    slideIn(hive, 0.5f * W);
}

void Count10Scene::fillCells(const Sprite& hive) {
    const float blobHeight = 0.0825f * hive.boundingBox().height;
    for (int i = 0; i < blobTags.count; ++i) {
        auto& blob = gameLayer.add<Sprite>({blobZ, blobTags.first + i}, "res/game/bear/honey.png");
        blob.setScale(blob.scaleForHeight(blobHeight));
        // The cell point is the blob's foot, so its centre goes half a blob higher.
        blob.setPosition(hive.toWorld(cellPos[i]) + Vec2{0, 0.5f * blobHeight});
        // The blobs are children of the game layer and not of the hive, so they need the same
        // slide to travel with it.
        slideIn(blob, 0.5f * W);
    }
}

void Count10Scene::addBear() {
    bear = gameLayer.add<SkeletonNode>({bearZ}, "res/game/bear/bear_honey.skel");
    bear->loop("Idle");
    bear->setIdleEB();
    bear->setScale(bear->scaleToFit({0.5f * safeArea.width, 0.9f * safeArea.height}));
    bear->setPosition(safeArea.at(0.225f, 0.1f));
    slideIn(*bear, -0.5f * W);
}

void Count10Scene::locateMouth() {
    const Rect box = bear->getRealBoundingBox();
    const Vec2 corner = box.at(0.25f, 0.3f);
    // Covers the box from 25% to 75% of its width and from 30% to 95% of its height. For a box 200
    // wide and 400 high, that is a rectangle of 100 by 260.
    mouthRect = {corner.x, corner.y, 0.5f * box.width, 0.65f * box.height};
}

// Feeding

bool Count10Scene::onTouchBegan(const Touch& touch) {
    held = HeldItem::pickUp(gameLayer, blobTags, touch.location);
    if (held) held->node->setScale(bear->scale());
    // The move and end handlers use `held` without a check, so they rely on a touch that picked up
    // nothing being turned down here.
    return held.has_value();
}

void Count10Scene::onTouchMoved(const Touch& touch) {
    held->follow(touch);
}

// The blob's centre decides, not the finger: a child covers the mouth with the honey.
void Count10Scene::onTouchEnded(const Touch& /*touch*/) {
    if (mouthRect.contains(held->node->position())) {
        eat(*held->node);
    } else {
        GameApplication::playSound(missSound);
        held->putBack();
    }
    // Comes last because eat and putBack still work on the held blob; clearing it also lets hint
    // show its hand again.
    held.reset();
}

void Count10Scene::eat(Node& blob) {
    stopHint();
    bear->playOnce("Eat").thenLoop("Idle");
    countOne();
    run(after(0.2f, sound(drinkSound)));
    flyToDial(blob.position());
    // The blob's position has been read for the flight by now, and nothing may use `blob` after
    // this.
    blob.remove();
}

void Count10Scene::hint() {
    if (held) return;
    // The draw covers all ten tags, eaten blobs included, and finds nothing for those. With four
    // blobs left, six of the ten tags give no hand this time.
    if (const Node* blob = gameLayer.childByTag(blobTags.first + randomBelow(blobTags.count)))
        showHand(blob->position(), bear->position() + bear->getRealBoundingBox().size().at(0, 0.6f));
}

}  // namespace zentaqo
