/*
 * Grows two trees full of fruit and lets the player drag the fruits one by one into a basket. A
 * touch that finds a fruit fills `held`, which the move and end handlers then rely on; letting go
 * either puts the fruit back or hands it to pileUp(). There it becomes a child of the basket,
 * leaps to the next free slot and is counted on landing. Trees, leaves and loose fruits are
 * children of the game layer, and their z values decide what hides what.
 */
#include "games/count20/count20_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

/// They number the kinds of fruit as well.
constexpr std::array wagonSkins{0, 1, 7, 8, 9, 10, 11};

constexpr CountConfig frame{
    .number = 20,
    .background = {.picture = "res/bg/bg_15.png"},
    .hint = {.key = "Count20Scene_help", .firstDelay = 4, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.15f}, .wagonSkins = wagonSkins},
};

constexpr int treeZ = 10;
constexpr int tuckedZ = 11;  // a fruit that peeps out from under the leaves
constexpr int leavesZ = 12;
constexpr int frontZ = 15;
constexpr int basketZ = 50;
constexpr int heldZ = 60;
constexpr Place lightPlace{.z = -1, .tag = 1};  // in the basket
constexpr TagRange fruitTags{.first = 200, .count = frame.number};

struct TreeSpot {
    Vec2 pixel;  ///< of the tree's picture
    int z;
};
// The first eleven entries belong to the right tree and the rest to the left one; growFruit()
// tells them apart by index alone, so the order matters.
constexpr int spotsPerTree = 11;
// clang-format off
constexpr std::array<TreeSpot, 22> treeSpots{{
    // The right tree
    {{367, 200}, tuckedZ}, {{233, 350}, tuckedZ}, {{102, 329}, tuckedZ}, {{500, 166}, tuckedZ},
    {{240, 200}, tuckedZ}, {{138, 216}, tuckedZ}, {{336, 329}, tuckedZ},
    {{428, 436}, frontZ}, {{509, 300}, frontZ}, {{174, 450}, frontZ}, {{312, 450}, frontZ},
    // The left tree
    {{361, 249}, tuckedZ}, {{242, 241}, tuckedZ}, {{518, 371}, tuckedZ}, {{268, 371}, tuckedZ},
    {{91, 211}, tuckedZ}, {{217, 501}, tuckedZ}, {{354, 520}, tuckedZ},
    {{119, 413}, frontZ}, {{170, 299}, frontZ}, {{397, 371}, frontZ}, {{469, 241}, frontZ},
}};

/// Pixels of the basket's picture, in the order in which they fill.
constexpr std::array<Vec2, frame.number> basketSlots{{
    {120, 121}, {190, 121}, {295, 121}, {400, 121}, {480, 121},
    {85, 221}, {190, 221}, {295, 221}, {400, 221}, {505, 221},
    {137, 266}, {242, 266}, {347, 266}, {452, 266},
    {190, 311}, {295, 311}, {400, 311},
    {242, 356}, {347, 356},
    {295, 401},
}};
// clang-format on

std::string picture(const auto&... name) {
    return concat("res/game/harvest/", name..., ".png");
}

}  // namespace

Count20Scene::Count20Scene() : CountBaseScene(frame) {
    preload("res/game/harvest/");
}

// The orchard

void Count20Scene::createNewGame() {
    const auto build = [this] {
        growOrchard();
        addBasket();
    };
    // Touch comes on half a second after the build, just as the fruits start to grow, so a fruit
    // can be grabbed before it has its full size.
    run(after(0.5f, build, delay(0.5f), enableTouch()));
}

void Count20Scene::growOrchard() {
    auto& right = gameLayer.add<Sprite>({treeZ}, picture("tree_0"));
    auto& left = gameLayer.add<Sprite>({treeZ}, picture("tree_1"));
    // Measured on the right tree but used for both trees and all their fruits, so the pixel spots
    // fit either picture.
    treeScale = right.scaleToFit({0.4f * W, 0.85f * H});
    // A tree of the full 0.85 H would give 0.064 H, so the floor of 0.1 H applies; one only 0.5 H
    // tall, held back by the width, stands higher, at 0.2125 H.
    const float groundY = std::max(0.1f * H, 0.425f * (H - right.contentSize().height * treeScale));
    const Vec2 rightCorner{0.525f * W, groundY};
    const Vec2 leftCorner{0.475f * W - left.contentSize().width * treeScale, groundY};

    const auto grow = [this](Sprite& tree, const char* leaves, Vec2 corner) {
        for (Sprite* part : {&tree, &gameLayer.add<Sprite>({leavesZ}, picture(leaves))}) {
            // Anchored at the foot, so that tree and leaves grow upwards from the ground. Both are
            // placed by the tree's size, which keeps them in register.
            part->setAnchor({0.5f, 0});
            part->setPosition(corner + tree.contentSize().at(0.5f, 0) * treeScale);
            part->setScale(0);
            part->run(easeBackOut(scaleTo(0.5f, treeScale)));
        }
    };
    grow(right, "tree_0s", rightCorner);
    grow(left, "tree_1s", leftCorner);
    growFruit(rightCorner, leftCorner);
}

void Count20Scene::growFruit(Vec2 rightTreeCorner, Vec2 leftTreeCorner) {
    // The spots are distinct, so no two fruits coincide; with a target of 20, two of the 22 stay
    // bare.
    const std::vector<int> chosenSpots = randomDistinct(target, treeSpots.size());
    const std::string kind = picture("fruit_", randomOf(wagonSkins));
    for (int tag = fruitTags.first; const int chosen : chosenSpots) {
        const TreeSpot& spot = treeSpots[chosen];
        auto& fruit = gameLayer.add<Sprite>({spot.z, tag++}, kind);
        fruit.setFlippedX(oneIn(2));
        // Index 10 is the right tree's last spot and 11 the left tree's first. The pixel offset is
        // scaled like the tree, from its lower left corner.
        fruit.setPosition((chosen < spotsPerTree ? rightTreeCorner : leftTreeCorner) +
                          spot.pixel * treeScale);
        fruit.setScale(0);
        fruit.run(after(0.5f, easeBackOut(scaleTo(0.5f, treeScale))));
    }
}

void Count20Scene::addBasket() {
    basket = gameLayer.add<Sprite>({basketZ}, picture("basket"));
    basket->setScale(basket->scaleToFit({0.25f * W, 0.4f * H}));
    basket->setPosition(visibleSize.at(0.5f, 0.22f));

    light = basket->add<Sprite>(lightPlace, picture("light"));
    light->setPosition(basket->contentSize().at(0.5f, 1) - light->contentSize().at(0, 0.5f));
    light->setVisible(false);
}

void Count20Scene::hint() {
    if (activeTouch) return;
    // The draw covers all the tags, also those of fruits that pileUp() has moved into the basket;
    // when no fruit is found on the layer, no hand is shown.
    const Node* fruit = gameLayer.childByTag(fruitTags.first + randomBelow(fruitTags.count));
    if (fruit) showHand(fruit->position(), basket->boundingBox().at(0.5f, 0.3f));
}

// Picking

bool Count20Scene::onTouchBegan(const Touch& touch) {
    held = HeldItem::pickUp(gameLayer, fruitTags, touch.location);
    // Only a touch that holds a fruit is claimed, which is why the later handlers use `held`
    // without a check.
    if (!held) return false;
    held->restScale = {treeScale, treeScale};  // it may still be growing
    held->node->setZ(heldZ);
    GameApplication::playSound("res/snd/tap.mp3");
    return true;
}

void Count20Scene::onTouchMoved(const Touch& touch) {
    held->follow(touch);
    light->setVisible(isOverBasket(*held->node));
}

void Count20Scene::onTouchEnded(const Touch& /*touch*/) {
    if (isOverBasket(*held->node)) {
        pileUp(*held->node);
    } else {
        GameApplication::playSound("res/snd/pop.mp3");
        held->putBack();
    }
    light->setVisible(false);
    held.reset();
}

bool Count20Scene::isOverBasket(const Node& fruit) const {
    // Tests the fruit's position, not the finger's. Box and position are both in layer
    // coordinates, so this holds only until pileUp() moves the fruit into the basket.
    return basket->boundingBox().contains(fruit.position());
}

// The fruit leaps up in front of the basket, and comes down behind it and behind the earlier ones.
void Count20Scene::pileUp(Node& fruit) {
    stopHint();
    touchEnabled = false;
    // Scale and position are converted to the basket's own, so that the fruit does not jump when
    // it changes parent: 0.6 on the layer becomes 1.2 in a basket scaled to 0.5.
    fruit.setScale(fruit.scale() / basket->scale());
    fruit.setPosition(basket->toLocal(fruit.position()));
    fruit.moveInto(*basket, 1);

    // The slot is taken at take-off. Touch returns after 0.25 seconds but the leap lasts 0.5, so
    // another fruit may set off before this one is counted, and must get a different slot.
    const int slot = slotsTaken++;
    const auto land = [this, &fruit] {
        flyToDial(basket->toWorld(fruit.position()));
        countOne();
    };
    fruit.run(sequence(jumpTo(0.5f, basketSlots[slot], 1.2f * basket->contentSize().height), land));
    fruit.run(scaleTo(0.5f, 1.3f));
    // Halfway through the leap, at its top, the fruit passes behind the basket. Slot 0 gets z -1,
    // slot 1 gets -2, so each lies behind the earlier ones.
    run(after(
        0.25f, [&fruit, slot] { fruit.setZ(-(slot + 1)); }, enableTouch()));
}

}  // namespace zentaqo
