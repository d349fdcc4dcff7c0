/*
 * Lays out a tree with a hollow, a woodpecker and its tongue, then runs the game in two stages.
 * While pecking, each accepted tap deepens the mark on the trunk; once it is deep enough, taps
 * send the tongue after bugs or into the empty hollow. Nearly every step is a timed chain of
 * actions, and touches stay off from a peck or shot until its chain gives them back, so two of
 * them cannot overlap.
 */
#include "games/count13/count13_scene.h"

#include "app/game_application.h"
#include "countscene/held_item.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 13,
    .background = {.picture = "res/bg/bg_11.png"},
    .nextButtonTop = 0.75f,
    .dial = {.maxHeight = 0.25},
    .hint = {.key = "Count13Scene_help", .firstDelay = 6, .gesture = Gesture::RisingTap},
};

// Bugs lie over the hole but under the bark, which hides them until it slides away. The tongue
// passes over the bugs, and a caught bug goes to 18, over the tongue and still under the
// woodpecker.
constexpr int treeZ = 10;
constexpr int cavityZ = 11;
constexpr int bugZ = 13;
constexpr int barkZ = 15;
constexpr int tongueZ = 17;
constexpr int woodpeckerZ = 19;
constexpr TagRange bugTags{10, frame.number};
// Moves a caught bug's tag from 10 to 22 up to 30 to 42, where neither taps nor hints look for it.
constexpr int caughtTagOffset = 20;

constexpr float treeShare = 0.7f;  // of the view's width
constexpr int pecksToOpen = 8;

struct EatingPose {
    const char* animation;
    Vec2 mouth;  ///< in the woodpecker's space
};

/// `angle` is clockwise from the right.
EatingPose poseFor(float angle) {
    // Negative angles point up. Exactly -15 still gives the front pose, while exactly 15 gives the
    // downward one.
    if (angle < -15) return {"Eat_Up", {-44, 204}};
    if (angle < 15) return {"Eat_Front", {-35, 205}};
    return {"Eat_Down", {-12, 208}};
}

}  // namespace

Count13Scene::Count13Scene()
    : CountBaseScene(frame),
      cavity(Engine::current().assets().image("res/game/wp/stencil.png").value_or(Image{})) {
    for (const char* prefix : {"tree", "hole", "tongue", "chip", "wp_game"})
        preload(concat("res/game/wp/", prefix));
    preload(Ladybug::filePrefix);
    preload("res/snd/wp/");
}

// The field

void Count13Scene::createNewGame() {
    run(after(0.5f, [this] { build(); }));
}

/// Lays everything out where it will stand, then has it slide in from the right.
void Count13Scene::build() {
    // The order matters: the woodpecker takes its scale and place from the tree, and the hole is
    // measured against the trunk. The cavity must also get its box before the pieces are shifted
    // aside below, as the box is not moved with them.
    addTree();
    addWoodpecker();
    Sprite& hole = addCavity();

    auto& bark = gameLayer.add<Sprite>({barkZ}, "res/game/wp/tree_up.png");
    bark.setScale(tree->scale());
    bark.setPosition(tree->position());
    // The bark has finished sliding in at 0.5 seconds and leaves at 1.5, half a second after the
    // bugs were put under it.
    bark.run(after(1.5f, moveBy(0.5f, {bark.boundingBox().width, 0}), removeSelf()));

    const Vec2 slide{-treeShare * W, 0};
    // The tongue is left out: it has no width yet, and aimTongue() places it anew for each shot.
    for (Node* piece : std::initializer_list<Node*>{tree.get(), &bark, woodpecker.get(), &hole}) {
        piece->shift(-slide);
        piece->run(moveBy(0.5f, slide));
    }
    gameLayer.run(after(
        1, [this] { placeBugs(); }, enableTouch()));
}

void Count13Scene::addTree() {
    tree = gameLayer.add<Sprite>({treeZ}, "res/game/wp/tree.png");
    tree->setScale(tree->scaleToCover({treeShare * W, H}));
    // Puts the left edge at 0.3 of the view's width. If covering the height makes the tree wider
    // than its share, the surplus runs off to the right.
    tree->setPosition({(1 - treeShare) * W + tree->boundingBox().width / 2, H / 2});

    trunkMark = tree->add<Sprite>({.z = 8}, "res/game/wp/tree_0.png");
    trunkMark->setPosition({182, 410});
}

void Count13Scene::addWoodpecker() {
    woodpecker = gameLayer.add<SkeletonNode>({woodpeckerZ}, "res/game/wp/wp_game.skel");
    woodpecker->loop("Idle").setIdleEB();
    woodpecker->setScale(tree->scale());
    woodpecker->setPosition(tree->boundingBox().at(0.115f, 0.3f));

    tongue = gameLayer.add<Sprite>({tongueZ}, "res/game/wp/tongue.png");
    tongue->setAnchor({0, 0.5f});
    // Anchored at its left end and without width, the tongue is out of sight until stretchTongue()
    // draws it out from the mouth.
    tongue->setScale({0, woodpecker->scale()});
    tongue->setPosition(woodpecker->toWorld({-40, 200}));
}

Sprite& Count13Scene::addCavity() {
    const Rect trunk = tree->boundingBox();
    auto& hole = gameLayer.add<Sprite>({cavityZ}, "res/game/wp/hole.png");
    // Reaches from about a fifth into the trunk almost to the view's right edge. With a view 1000
    // wide and a trunk 700 wide starting at 300, the width is 550, so the hole runs from 440 to
    // 990.
    const float width = 0.99f * (W - trunk.x - 0.206f * trunk.width);
    hole.setScale({hole.scaleForWidth(width), hole.scaleToFit({width, 0.9f * H})});
    hole.setPosition(trunk.at(0.2f, 0) + Vec2{width / 2, 375 * tree->scale()});
    cavity.layOver(hole.boundingBox());
    return hole;
}

void Count13Scene::placeBugs() {
    // A bug starts walking as it is made and reads the cavity's box for its stride, so the box
    // must be laid by now.
    for (int tag = bugTags.first; const Vec2 seat : cavity.findSeats(bugTags.count))
        gameLayer.add<TrunkBug>({.z = bugZ, .tag = tag++}, cavity, seat, H);
}

void Count13Scene::hint() {
    if (activeTouch) return;
    if (stage == Stage::Pecking) {
        showHand(woodpecker->position() - Vec2{woodpecker->getRealBoundingBox().width / 2, 0});
    } else if (const Node* bug = gameLayer.childByTag(bugTags.first + randomBelow(bugTags.count))) {
        if (isInTheOpen(bug->position())) showHand(bug->position());
    }
}

void Count13Scene::onTouchEnded(const Touch& touch) {
    if (stage == Stage::Pecking) {
        touchEndedNOK(touch.location);
    } else {
        touchEndedBug(touch.location);
    }
}

// Pecking

void Count13Scene::touchEndedNOK(Vec2 point) {
    // A tap to the right of the woodpecker's position counts as well as one on it, so the trunk
    // can be tapped too.
    if (!woodpecker->getRealBoundingBox().contains(point) && point.x <= woodpecker->position().x) return;
    stopHint();
    touchEnabled = false;
    GameApplication::playSound("res/snd/wp/mo.mp3");
    woodpecker->playOnce("Mo").thenLoop("Idle");
    throwChips();

    const auto secondBlow = [this] {
        throwChips();
        deepenMark();
    };
    const auto finish = [this] {
        deepenMark();
        // Two blows a tap make pecks 2, 4, 6 and 8 here, so the comparison meets its limit
        // exactly.
        if (pecks == pecksToOpen) startCatching();
    };
    run(after(0.21f, secondBlow, delay(0.3f), finish, enableTouch()));
}

void Count13Scene::throwChips() {
    auto& chips = tree->add<ParticleSystem>({.z = 100}, "res/game/wp/nok.plist");
    chips.setScale(0.66f);
    chips.setPosition(trunkMark->position() + Vec2{-5, -8});
    chips.removeWhenFinished();
}

void Count13Scene::deepenMark() {
    // Counts before it picks the picture: the first blow shows tree_1 and the eighth tree_8.
    trunkMark->setPicture(concat("res/game/wp/tree_", ++pecks, ".png"));
}

void Count13Scene::startCatching() {
    stage = Stage::Catching;
    woodpecker->playOnce("Nhin").thenLoop("Idle");
    // The tap that opened the trunk stopped the hint, so it is armed again for the new stage.
    armHint();
}

// Catching

void Count13Scene::touchEndedBug(Vec2 point) {
    // The woodpecker is asked first, so a bug behind it cannot be caught through it. This answer
    // leaves touches on.
    if (woodpecker->getRealBoundingBox().contains(point)) {
        woodpecker->playOnce("Nhin").thenLoop("Idle");
    } else if (const auto index = indexAt(gameLayer, bugTags, point)) {
        catchBug(*gameLayer.childByTag<TrunkBug>(bugTags.first + *index));
    } else if (cavity.isWellInside(point)) {
        shootAtNothing(point);
    }
}

/// Opens the beak towards `point`, and tells how far the tongue has to go.
float Count13Scene::aimTongue(Vec2 point) {
    // The callers must give touches back: catchBug() through swallow(), shootAtNothing() at the
    // end of its sequence.
    touchEnabled = false;
    GameApplication::playSound("res/snd/wp/eat.mp3");
    // Less 90, so that 0 points right as poseFor() expects. The angle chooses the pose and the
    // pose the mouth, so the distance is measured only after the tongue has moved there.
    const float angle = GameApplication::getAngel(point, tongue->position()) - 90;
    const EatingPose pose = poseFor(angle);
    woodpecker->playOnce(pose.animation);
    tongue->setPosition(woodpecker->toWorld(pose.mouth));
    tongue->setRotation(angle);
    return distance(tongue->position(), point);
}

Tween Count13Scene::stretchTongue(float seconds, float length) const {
    // Only the length changes; the thickness is kept.
    return scaleTo(seconds, {tongue->scaleForWidth(length), tongue->scaleXY().y});
}

void Count13Scene::catchBug(TrunkBug& bug) {
    stopHint();
    ++counter;
    const Vec2 meetingPoint = bug.getCaught();
    bug.setTag(*bug.tag() + caughtTagOffset);
    bug.setZ(tongueZ + 1);

    // The extra 0.6 of a bug's width carries the tip past the bug's middle. aimTongue() also
    // starts the eating animation, which the ones below are queued behind.
    const float length = aimTongue(meetingPoint) + 0.6f * bug.getRealBoundingBox().width;
    if (counter == target) woodpecker->then("Idle_Happy");
    woodpecker->thenLoop("Idle");

    const auto grip = [this, &bug, meetingPoint] {
        // The tongue arrives after 0.225 seconds, before the bug's last third of a second of
        // walking is over, so the bug is set on the meeting point.
        bug.stopAllActions();
        bug.setPosition(meetingPoint);
        curlTongueRound(bug);
        // Bug and tongue wait and move for the same times, so the bug seems to be pulled in.
        bug.run(after(0.025f, moveTo(0.25f, tongue->position()), [this, &bug] { swallow(bug); }));
        tongue->run(after(0.025f, stretchTongue(0.25f, 0)));
    };
    tongue->run(sequence(stretchTongue(0.2f, length), delay(0.025f), grip));
}

void Count13Scene::curlTongueRound(Node& bug) {
    auto& tip = bug.add<Sprite>({.z = 1}, "res/game/wp/tongue_up.png");
    tip.setScale(2);
    tip.setAnchor({1, 40.f / 68});
    // The tip is a child of the bug and travels with it. Its place is taken from the stretched
    // tongue, so this must run before the tongue shrinks.
    tip.setPosition(bug.toLocal(tongue->toWorld({694, 28})));
    tip.setRotation(-bug.rotation());
}

void Count13Scene::swallow(Node& bug) {
    // No other bug can be caught before this, so the counter still stands for this one.
    setProgress(counter);
    bug.remove();
    touchEnabled = true;
    if (counter == target) run(after(0.3f, sound("res/snd/wp/happy.mp3")));
}

void Count13Scene::shootAtNothing(Vec2 point) {
    const float length = aimTongue(point);
    woodpecker->then("Buon").thenLoop("Idle");
    const auto sulk = [this] { woodpecker->playOnce("Buon").thenLoop("Idle"); };
    tongue->run(sequence(stretchTongue(0.3f, length), delay(0.05f), stretchTongue(0.3f, 0), enableTouch(),
                         sulk, sound("res/snd/wp/buon.mp3")));
}

}  // namespace zentaqo
