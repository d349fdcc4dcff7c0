/*
 * Deals three houses, three dogs and three bowls in shuffled rows and lets the child drag each dog
 * and bowl to the house of its size. build() draws the rows and then the nodes, whose tags lead
 * back to the row entries. The dogs jump up by themselves, while the bowls wait below the screen;
 * each placed item frees a column, into which callUpBowl() brings the next bowl. onTouchEnded()
 * settles a drop, and a size counts once its dog and bowl are both home.
 */
#include "games/count03/count03_scene.h"

#include <algorithm>
#include <utility>

#include "app/game_application.h"
#include "countscene/bubble.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 3,
    .background = {.picture = "res/bg/bg_2.png"},
    .dial = {.progressDelay = 0.4f},
    .reward = {.rewardDelay = 0.7f},
    .hint = {.key = "Count3Scene_help", .firstDelay = 4, .gesture = Gesture::Base},
    .intro = {.tractor = {.groundY = 0.225f}, .airplane = {.y = 0.65f}},
};

constexpr char folder[] = "res/game/dog/";
constexpr int houseDesigns = 7;
constexpr int dogDesigns = 6;

constexpr int houseZ = 10;
constexpr int placedDogZ = 11;
constexpr int placedBowlZ = 12;
constexpr int itemZ = 20;
constexpr int jumpActionTag = 1;

float sizeFactor(int sizeClass) {
    return 1 + 0.33f * static_cast<float>(sizeClass);
}

float stagger(int column) {
    return 0.3f * static_cast<float>(column);
}

bool isDog(const HeldItem& item) {
    return item.heldIndex < Count3Scene::columns;
}

/// The house and the lawn in front of it, where an item's feet must come down.
Rect dropArea(const Node& house) {
    // The area reaches from half a house height below the house up to its top: a house 200 high
    // standing at y 300 accepts feet from y 200 to 500.
    const Rect box = house.boundingBox();
    return {box.x, box.y - box.height / 2, box.width, 1.5f * box.height};
}

}  // namespace

Count3Scene::Count3Scene() : CountBaseScene(frame) {
    preload(folder);
}

void Count3Scene::createNewGame() {
    // The last dog starts 0.9 + 0.6 seconds after build() and jumps for 0.5, so it lands at 2.0,
    // before touch opens at 2.3.
    run(after(
        0.5f, [this] { build(); }, delay(2.3f), enableTouch()));
}

/// One piece of each size, in random order.
Count3Scene::Row Count3Scene::drawRow(const std::vector<int>& designs) {
    Row row;
    for (int i = 0; i < columns; ++i) row.at(i) = {.design = designs[i], .sizeClass = i};
    shuffle(row);
    return row;
}

void Count3Scene::build() {
    houses = drawRow(randomDistinct(columns, houseDesigns));
    dogs = drawRow(randomDistinct(columns, dogDesigns));
    bowls = drawRow(std::vector<int>(columns, 0));
    // One picture serves all three bowls, drawn once their order is known.
    const int bowlDesign = oneIn(2) ? 1 : 0;
    for (Piece& bowl : bowls) bowl.design = bowlDesign;

    // Houses come first because addHouse() sets baseScale, by which addBelowScreen() sizes the
    // dogs and bowls.
    for (int i = 0; i < columns; ++i) addHouse(i);
    for (int i = 0; i < columns; ++i) {
        Sprite& dog = addBelowScreen("dog_", dogs.at(i), i, itemTags.first + i);
        dog.run(
            after(0.9f + stagger(i), sound("res/snd/card.mp3"), jumpTo(0.5f, {columnX(i), dogY()}, 0.3f * H)),
            jumpActionTag);
    }
    for (int i = 0; i < columns; ++i) addBelowScreen("food_", bowls.at(i), i, firstBowlTag + i);
}

Sprite& Count3Scene::addPiece(const char* kind, const Piece& piece, Place place) {
    auto& sprite = gameLayer.add<Sprite>(place, concat(folder, kind, piece.design, ".png"));
    sprite.setAnchor({0.5f, 0});
    return sprite;
}

void Count3Scene::addHouse(int column) {
    Sprite& house = addPiece("house_", houses.at(column), {.z = houseZ, .tag = houseTags.first + column});
    // Each house sets this again, and the last one leaves the value for the dogs and bowls. A
    // large house gets 1.5 * 1.66 * 0.2, about half of the smaller of 0.6 W and H.
    baseScale = house.scaleForHeight(0.2f * std::min(0.6f * W, H));
    const float scale = 1.5f * baseScale * sizeFactor(houses.at(column).sizeClass);
    house.setScale(scale);
    house.setPosition({columnX(column), 0.375f * H});
    // The bubble takes its place from the house at full size, so this must come before the scale
    // drops to 0.
    auto& bubble = addBubble(gameLayer, house.boundingBox().at(0.5f, 0.4f), 3.3f * scale);

    house.setScale(0);
    house.run(after(stagger(column), popBubble(bubble), easeBackOut(scaleTo(0.5f, scale))));
}

Sprite& Count3Scene::addBelowScreen(const char* kind, const Piece& piece, int column, int tag) {
    Sprite& item = addPiece(kind, piece, {.z = itemZ, .tag = tag});
    item.setScale(baseScale * sizeFactor(piece.sizeClass));
    // The anchor is at the feet, so one full height down puts the top of the item on the screen's
    // lower edge.
    item.setPosition({columnX(column), -item.boundingBox().height});
    return item;
}

void Count3Scene::callUpBowl(float x) {
    for (int i = 0; i < columns; ++i) {
        Node* bowl = gameLayer.childByTag(firstBowlTag + i);
        // Skips bowls that are placed, and so have lost this tag, that stand in a column already,
        // or that have just begun to jump and are still below the edge.
        if (!bowl || bowl->position().y >= 0 || bowl->hasAction(jumpActionTag)) continue;
        bowl->setPosition({x, bowl->position().y});
        GameApplication::playSound("res/snd/card.mp3");
        bowl->run(jumpTo(0.5f, {x, bowlY()}, 0.15f * H), jumpActionTag);
        return;
    }
}

void Count3Scene::hint() {
    const Node* dog = gameLayer.childByTag(itemTags.first);
    if (held || !dog) return;
    showHand(dog->boundingBox().centre(), houseOfSize(dogs[0].sizeClass).boundingBox().centre());
}

bool Count3Scene::onTouchBegan(const Touch& touch) {
    held = HeldItem::pickUp(gameLayer, itemTags, touch.location);
    if (!held) return false;
    // A bowl waits below the edge, touching it, until it is called up into the column that was left free.
    if (held->node->position().y < 0 && !held->node->hasAction(jumpActionTag)) {
        held.reset();
        return false;
    }
    // A dog or bowl caught in the air must not jump on out of the hand, nor be put back into the air. After
    // a stalled frame, the play can begin before the last dog has landed.
    if (held->node->hasAction(jumpActionTag)) {
        held->node->stopAction(jumpActionTag);
        // Both jumps go straight up, so only the height of the resting place needs correcting.
        held->restPos.y = isDog(*held) ? dogY() : bowlY();
    }
    GameApplication::playSound("res/snd/pin_wrong.mp3");
    return true;
}

void Count3Scene::onTouchEnded(const Touch& /*touch*/) {
    const HeldItem item = *std::exchange(held, std::nullopt);
    const int sizeClass = pieceOf(item).sizeClass;
    const Node& house = houseOfSize(sizeClass);
    if (!dropArea(house).contains(item.node->position())) {
        item.putBack();
        GameApplication::playSound("res/snd/pin_true.mp3");
        return;
    }

    stopHint();
    GameApplication::playSound("res/snd/pop.mp3");
    // This marks the piece as placed, so it must precede isComplete(). Only the second item of a
    // pair makes that true, so each size counts once.
    place(item, house);
    if (isComplete(sizeClass)) {
        countOne();
        burstToDial(house.boundingBox().centre());
    }
    callUpBowl(item.restPos.x);
}

/// The dog sits to the right of the door, and the bowl stands to the left of it.
void Count3Scene::place(const HeldItem& item, const Node& house) {
    Node& node = *item.node;
    const float halfWidth = node.boundingBox().width / 2;
    node.setPosition(house.position() +
                     (isDog(item) ? Vec2{halfWidth, -0.05f * H} : Vec2{-halfWidth, -0.075f * H}));
    node.setZ(isDog(item) ? placedDogZ : placedBowlZ);
    // Tags 20 to 25 lie outside itemTags, so a placed item can no longer be picked up, hinted at
    // or called up.
    node.setTag(firstPlacedTag + item.heldIndex);
    pieceOf(item).placed = true;
}

Count3Scene::Piece& Count3Scene::pieceOf(const HeldItem& item) {
    // Held index 4 gives 4 % 3 = 1, the second bowl drawn, whatever column it was called up into.
    return (isDog(item) ? dogs : bowls).at(item.heldIndex % columns);
}

Node& Count3Scene::houseOfSize(int sizeClass) const {
    const auto column = std::ranges::find(houses, sizeClass, &Piece::sizeClass) - houses.begin();
    return *gameLayer.childByTag(houseTags.first + static_cast<int>(column));
}

bool Count3Scene::isComplete(int sizeClass) const {
    const auto isHome = [&](const Piece& piece) { return piece.sizeClass == sizeClass && piece.placed; };
    return std::ranges::any_of(dogs, isHome) && std::ranges::any_of(bowls, isHome);
}

}  // namespace zentaqo
