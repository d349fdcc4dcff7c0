/*
 * Builds a puzzle from one picture and five loose pieces. build shows the picture, draws the
 * scatter points from its margin and starts the arms in their slots, from where they fly off;
 * touch works once they land. held carries an arm between touch down and touch up, and an arm's
 * tag says whether it is loose or placed. When the last arm is in, an animated skeleton replaces
 * the picture and the pieces.
 */
#include "games/count05/count05_scene.h"

#include <utility>

#include "app/game_application.h"
#include "countscene/appear.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 5,
    .background = {.picture = "res/bg/bg_4.png"},
    .hint = {.key = "Count5Scene_help", .firstDelay = 6, .gesture = Gesture::Base},
    .intro = {.only = IntroVehicle::Tractor, .storesChoice = false, .submarine = BannerConfig{}},
};

constexpr char folder[] = "res/game/starfish/";

constexpr Place picturePlace{.z = 10, .tag = 1};
constexpr int placedArmZ = 11;
constexpr int looseArmZ = 15;
constexpr int liveStarfishZ = 20;
constexpr TagRange looseArmTags{5, Count5Scene::armCount};
// Loose arms have tags 5 to 9 and placed ones 15 to 19, so a new tag is enough to keep an arm from
// being picked up or hinted at.
constexpr int firstPlacedArmTag = 15;

}  // namespace

Count5Scene::Count5Scene() : CountBaseScene(frame) {
    preload(folder);
    preload("res/anim/items/starfish");
}

void Count5Scene::createNewGame() {
    run(after(0.5f, [this] { build(); }));
    // The arms set off 1 s after build, which itself runs at 0.5 s, so this sound goes with their
    // flight.
    run(after(1.5f, sound("res/snd/card.mp3")));
}

void Count5Scene::build() {
    picture = gameLayer.add<Sprite>(picturePlace, concat(folder, "starfish.png"));
    picture->setScale(picture->scaleToFit({0.4f * W, 0.75f * H}));
    picture->setPosition(visibleSize.at(0.5f, 0.45f));
    appear(*picture, 0.5f, 0.5f);

    const auto scatterPoints = drawScatterPoints();
    for (int i = 0; i < armCount; ++i) addArm(i, scatterPoints.at(i));
}

/// Three in the margin to the left of the picture and two to the right, in random order.
std::array<Vec2, Count5Scene::armCount> Count5Scene::drawScatterPoints() const {
    // The spread is drawn in whole thousandths of the margin: with a margin of 300, inset(350,
    // 100) lies between 105 and 134.7.
    const auto inset = [margin = picture->boundingBox().x](int thousandths, int spread) {
        return margin * static_cast<float>(thousandths + randomBelow(spread)) / 1000;
    };
    std::array<Vec2, armCount> points{{{inset(350, 100), 0.54f * H},
                                       {inset(550, 100), 0.2f * H},
                                       {inset(800, 100), 0.8f * H},
                                       {W - inset(550, 140), 0.27f * H},
                                       {W - inset(650, 140), 0.73f * H}}};
    shuffle(points);
    return points;
}

void Count5Scene::addArm(int index, Vec2 scatterPoint) {
    auto& arm = gameLayer.add<Sprite>({.z = looseArmZ, .tag = looseArmTags.first + index},
                                      concat(folder, "starfish_", index, ".png"));
    arm.setScale(picture->scale());
    arm.setPosition(slotOf(index));
    appear(arm, 0.5f);
    // Touch waits for the flight itself: an arm placed before its end would fly out of its slot again.
    arm.run(after(1, easeBackOut(moveTo(0.5f, scatterPoint)), enableTouch()));
}

void Count5Scene::hint() {
    if (held) return;
    const int index = randomBelow(armCount);
    if (const Node* arm = gameLayer.childByTag(looseArmTags.first + index)) {
        showHand(arm->position(), slotOf(index));
    }
}

bool Count5Scene::onTouchBegan(const Touch& touch) {
    held = HeldItem::pickUp(gameLayer, looseArmTags, touch.location);
    if (held) GameApplication::playSound("res/snd/pin_wrong.mp3");
    return held.has_value();
}

void Count5Scene::onTouchEnded(const Touch& /*touch*/) {
    // Empties held on both paths below, so that hints can come again.
    const HeldItem arm = *std::exchange(held, std::nullopt);
    if (distance(arm.node->position(), slotOf(arm.heldIndex)) >= 0.075f * H) {
        arm.putBack();
        GameApplication::playSound("res/snd/pin_true.mp3");
        return;
    }

    stopHint();
    place(*arm.node, arm.heldIndex);
    // The last arm needs its placed tag before comeAlive, which fetches the five pieces by those
    // tags; counter does not include it until countOne.
    if (counter + 1 == armCount) comeAlive();
    countOne();
}

void Count5Scene::place(Node& arm, int index) {
    arm.setPosition(slotOf(index));
    arm.setTag(firstPlacedArmTag + index);
    arm.setZ(placedArmZ);
    GameApplication::playSound("res/snd/pop.mp3");
    flyToDial(arm.position());
}

void Count5Scene::comeAlive() {
    auto& starfish = gameLayer.add<SkeletonNode>({.z = liveStarfishZ}, "res/anim/items/starfish.skel");
    starfish.setScale(picture->scale());
    starfish.setPosition(picture->boundingBox().at(0.5f, 0));
    starfish.playOnce("Tap_0").thenLoop("Idle");

    // Removed only now, because the skeleton takes its scale and place from the picture.
    picture->remove();
    for (int i = 0; i < armCount; ++i) gameLayer.childByTag(firstPlacedArmTag + i)->remove();
}

}  // namespace zentaqo
