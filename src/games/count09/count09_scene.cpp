/*
 * Breaks a gate and then sends animals one at a time along a four-point path: a run up to the
 * gate, a wait for the tap, a jump through and a run out. createItem and letThrough form a loop,
 * since the end of one animal's run creates the next as long as `counter` is below `target`. Touch
 * opens when an animal arrives and closes when its tap is accepted. Animals that have run out are
 * kept, because the reward moves them to another parent.
 */
#include "games/count09/count09_scene.h"

#include <array>

#include "app/game_application.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 9,
    .background = {.picture = "res/bg/bg_8.png",
                   .tag = std::nullopt,
                   .foreground = "res/bg/bg_8u.png",
                   .foregroundZ = 21},
    .gameLayerZ = 20,
    .hint = {.key = "Count9Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro = {.never = IntroVehicle::Tractor, .balloon = {.parent = Parent::Scene, .z = 111}},
};

constexpr Place gatePlace{.z = 1, .tag = 0};
constexpr int gateHalfZ = 2;
constexpr int rewardLayerZ = 30;
constexpr int animalZ = 9;

// In pixels of the background. The path starts and ends behind the foreground picture.
constexpr Vec2 gatePos{874, 188};
enum PathPoint { Start, BeforeGate, BeyondGate, End };
// Indexed by PathPoint, so the two lists must keep the same order.
constexpr std::array<Vec2, 4> pathPoints{{{100, 134}, {620, 152}, {1300, 187}, {1800, 235}}};

constexpr float runInTime = 2.1f;
constexpr float jumpTime = 0.7f;
constexpr float runOutTime = 1.35f;
constexpr float stepInterval = 0.65f;

struct GateHalf {
    const char* picture;
    Vec2 anchor;
    Vec2 hinge;    ///< in pixels of the whole gate
    float inward;  ///< the direction of the gate's middle: 1 right, -1 left
};

constexpr std::array<GateHalf, 2> gateHalves{{
    {"res/bg/bg_8s1.png", {0.018181818f, 0.6632653f}, {4, 65}, 1},
    {"res/bg/bg_8s2.png", {0.9727273f, 0.78571427f}, {402, 77}, -1},
}};

struct AnimalType {
    const char* skeleton;
    float heightShare = 0.4f;  ///< of the safe area
};

constexpr std::array<AnimalType, 6> animalTypes{{
    {"res/game/sheep/blacksheep.skel"},
    {"res/game/sheep/sheep.skel"},
    {"res/game/sheep/tiger.skel"},
    {"res/game/sheep/dog.skel"},
    {"res/game/sheep/husky.skel"},
    {"res/game/sheep/unicorn.skel", 0.5f},
}};

constexpr char lastAnimalKey[] = "sheep_save";
constexpr char runSound[] = "res/snd/run.mp3";

Action footsteps(int count) {
    return repeat(count, sequence(sound(runSound), delay(stepInterval)));
}

}  // namespace

Count9Scene::Count9Scene() : CountBaseScene(frame) {
    auto& gate = add<Sprite>(gatePlace, "res/bg/bg_8s.png");
    gate.setScale(background->scale());
    gate.setPosition(background->toWorld(gatePos));

    preload("res/bg/bg_8s");
    preload("res/game/sheep/");
}

void Count9Scene::createNewGame() {
    breakGate();
    run(after(0.75f, [this] { createItem(); }));
}

void Count9Scene::breakGate() {
    Node* const gate = childByTag(*gatePlace.tag);
    if (!gate) return;  // a gate that is already gone leaves the way open
    for (const GateHalf& half : gateHalves) {
        auto& piece = add<Sprite>({gateHalfZ}, half.picture);
        piece.setAnchor(half.anchor);
        piece.setScale(gate->scale());
        // The hinge is given in the whole gate's pixels, so the gate has to exist until both
        // halves are placed; it is removed after the loop.
        piece.setPosition(gate->toWorld(half.hinge));
        // Both actions run together: a half drifts toward the middle while it falls, and its turn
        // ends a quarter of a second before the fall does.
        piece.run(moveBy(1, {half.inward * 0.1f * H, -0.65f * H}));
        piece.run(rotateTo(0.75f, half.inward * 100));
    }
    gate->remove();
    GameApplication::playSound("res/snd/crack.mp3");
}

void Count9Scene::createItem() {
    const AnimalType& animalType = animalTypes[drawDifferentFromLast(lastAnimalKey, std::ssize(animalTypes))];
    animal = gameLayer.add<SkeletonNode>({animalZ}, animalType.skeleton);
    animals.push_back(animal);
    animal->setScale(animal->scaleToFit({0.3f * safeArea.width, animalType.heightShare * safeArea.height}));
    animal->setRotation(-4);
    animal->setPosition(background->toWorld(pathPoints[Start]));

    animal->playOnce("Run").then("Run").then("Run").thenLoop("Idle");
    // Touch opens at the end of the run, so the jump starts from the gate and not from somewhere
    // along the way.
    animal->run(sequence(moveTo(runInTime, background->toWorld(pathPoints[BeforeGate])), enableTouch()));
    // The steps sound at about 0.33, 0.98 and 1.63 seconds, all within the 2.1 seconds of the run.
    run(after(stepInterval / 2, footsteps(3)));
}

void Count9Scene::onTouchEnded(const Touch& touch) {
    if (!animal || !animal->getRealBoundingBox().contains(touch.location)) return;
    stopHint();
    countOne();
    // Stays closed until the next animal has finished its run-in.
    touchEnabled = false;
    letThrough();
}

void Count9Scene::letThrough() {
    animal->playOnce("Jump").then("Run").then("Run").thenLoop("Idle");
    GameApplication::playSound("res/snd/fly.mp3");
    // `animal` still means the jumping one here: this fires after 0.35 seconds, and the next
    // animal is created only after 0.7 + 1.35 = 2.05.
    run(after(jumpTime / 2, [this] { flyToDial(onAnimal(0.9f)); }));
    run(after(jumpTime, footsteps(2)));
    animal->run(sequence(moveTo(jumpTime, background->toWorld(pathPoints[BeyondGate])), sound(runSound),
                         moveTo(runOutTime, background->toWorld(pathPoints[End])), [this] {
                             // The tap has already been counted, so after the ninth one `counter`
                             // equals `target` and no tenth animal appears.
                             if (counter < target) createItem();
                         }));
}

void Count9Scene::hint() {
    if (animal && !activeTouch) showHand(onAnimal(0.5f));
}

// The balloons rise in front of the foreground picture, while the animals, all on one spot, stay behind it.
void Count9Scene::rewardBegins() {
    // The scene's z of 20 keeps the animals under the foreground's 21, while the game layer they
    // leave rises to 30.
    for (const auto& each : animals) each->moveInto(*this, frame.gameLayerZ);
    gameLayer.setZ(rewardLayerZ);
}

Vec2 Count9Scene::onAnimal(float heightShare) const {
    return animal->position() + Vec2{0, heightShare * animal->getRealBoundingBox().height};
}

}  // namespace zentaqo
