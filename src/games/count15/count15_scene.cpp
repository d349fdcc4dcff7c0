/*
 * A girl casts a line at fish swimming through a lake and lands those that are hooked. One tap
 * runs through swing(), throwLine(), reelIn() and land() on timers, while update() carries the
 * line and hook along with her rod, hangs a caught fish on the hook and sends in new fish. The
 * cast is over when both the line is back and her animation is done; whichever comes last calls
 * endCast(), which gives touches back. The flags for the cast, the line and the hook tie the
 * timers to the frame updates.
 */
#include "games/count15/count15_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 15,
    .gameLayerZ = 30,
    .dial = {.parent = Parent::Scene},
    .reward = {.parent = Parent::Scene, .z = 200},
    .hint = {.key = "Count15Scene_help", .firstDelay = 6, .gesture = Gesture::QuickDrag},
    .intro = {.never = IntroVehicle::Balloon,
              .airplane = {.maxHeight = 0.275f, .y = 0.825f},
              .submarine = BannerConfig{.maxHeight = 0.25f, .y = 0.275f, .sound = "res/snd/submarine.mp3"}},
};

// On the scene
constexpr int foregroundZ = 40;
constexpr int flightZ = 220;

// In the game layer
constexpr int girlZ = 102;
constexpr int bucketBackZ = 103;
// Between the two sides of the bucket, so that a landed fish drops into it.
constexpr int landedFishZ = 104;
constexpr int bucketFrontZ = 105;
constexpr int lineZ = 106;
constexpr int hookZ = 107;
constexpr int hookedFishZ = 108;
constexpr int swimmingFishZ = 200;

// A landed fish gives up the hooked tag, so update() stops hanging it on the hook.
constexpr int landedFishTag = 713;
constexpr int hookedFishTag = 715;

constexpr char lakePicture[] = "res/game/fishing/bg_fishing_down.png";
constexpr char foregroundPicture[] = "res/game/fishing/bg_fishing_up.png";

constexpr char castAnimation[] = "Cau";
/// Where the rod's tip is when the swing ends, in the girl's space.
constexpr Vec2 restingRodTip{405.55f, 296.47f};
constexpr float linePictureHeight = 80;
constexpr float minSpawnInterval = 1.5f;

}  // namespace

Count15Scene::Count15Scene() : CountBaseScene(frame) {
    Engine::current().assets().loadTogether({lakePicture, foregroundPicture});
    auto& lake = add<Sprite>({}, lakePicture);
    auto& foreground = add<Sprite>({foregroundZ}, foregroundPicture);
    // On a wide screen the lake is squashed, or its water would rise over the girl.
    const float cover = lake.scaleToCover(visibleSize);
    // The lake comes first, because both pictures are placed by its scaled height. Their lower
    // edges then lie on the bottom of the view.
    for (Sprite* picture : {&lake, &foreground}) {
        picture->setScale({cover, std::min(cover, lake.scaleForHeight(1.3f * H))});
        picture->setPosition({W / 2, lake.boundingBox().height / 2});
    }
    // These points are read off the lake picture, so the lake must have its scale and place by
    // now.
    girlPos = lake.toWorld({282, 643});
    bucketBase = lake.toWorld({160, 510});
    // The lake starts at the bottom of the view, so this is also the height of the surface against
    // which taps are checked.
    waterDepth = 0.3f * lake.boundingBox().height;

    preload("res/game/fishing/");
}

void Count15Scene::createNewGame() {
    const auto build = [this] {
        // The girl comes first, since the bucket and the tackle take their scale from her.
        createGirl();
        createBucket();
        createTackle();
        scheduleUpdate();
    };
    run(after(0.5f, build, delay(0.5f), enableTouch()));
}

void Count15Scene::createGirl() {
    girl = gameLayer.add<SkeletonNode>({girlZ}, "res/game/fishing/girl.skel");
    girl->setPosition(girlPos);
    girl->setScale(girl->scaleForHeight(0.5f * H));
    girl->loop("Idle");
    girl->setCompletionListener([this](const std::string& animation, bool /*looping*/) {
        // If the line is still out when the cast animation ends, the end of the cast is left to
        // land().
        if (animation == castAnimation && !lineOut) endCast();
        if (animation == "Idle" && oneIn(5)) girl->playOnce("Idle_EB").thenLoop("Idle");
    });
}

void Count15Scene::createBucket() {
    auto& back = gameLayer.add<Sprite>({bucketBackZ}, "res/game/fishing/xo_back.png");
    auto& front = gameLayer.add<Sprite>({bucketFrontZ}, "res/game/fishing/xo_front.png");
    for (Sprite* side : {&back, &front}) {
        side->setScale(girl->scale());
        // The base is the lower left corner of the bucket, and half its size leads to the middle.
        side->setPosition(bucketBase + back.boundingBox().size().at(0.5f, 0.5f));
    }
    bucketPoint = back.boundingBox().at(0.5f, 0.9f);
}

void Count15Scene::createTackle() {
    fishingLine = gameLayer.add<Sprite>({lineZ}, "res/game/fishing/day.png");
    // Hung by its upper end, the line can be put at the rod's tip and grows away from it when
    // stretched.
    fishingLine->setAnchor({0.5f, 1});
    hook = gameLayer.add<Sprite>({hookZ}, "res/game/fishing/luoi.png");
    hook->setAnchor({0.75f, 1});
    for (Sprite* part : {fishingLine.get(), hook.get()}) {
        part->setScale(girl->scale());
        part->setVisible(false);
    }
}

// One cast

void Count15Scene::onFreeTouchEnded(const Touch& touch) {
    const auto tapped = std::ranges::find_if(
        swimmingFish, [&](const auto& fish) { return fish->getRealBoundingBox().contains(touch.location); });
    // Cleared first, or a tap on open water would still aim at the fish of an earlier cast.
    targetFish.reset();
    if (tapped != swimmingFish.end()) targetFish = *tapped;
    // A fish may be tapped even where it shows above the surface; any other tap must be in the
    // water.
    if (!targetFish && touch.location.y >= waterDepth) return;

    castTarget = touch.location;
    touchEnabled = false;
    swing();
}

// The line goes three quarters of a turn back over the girl's head, then forward until it points at the
// target.
void Count15Scene::swing() {
    casting = true;
    girl->playOnce(castAnimation).thenLoop("Idle");
    // The skeleton no longer runs by itself; carryLine() advances it at the pace of the cast, and
    // endCast() lets it go again.
    girl->pause();

    hook->setVisible(true);
    fishingLine->setVisible(true);
    fishingLine->setRotation(0);
    // From -180 to 180 degrees off hanging straight down.
    float heading = GameApplication::getDayAngel(castTarget, girl->toWorld(restingRodTip));
    // A heading of 300 becomes -60. The line then turns by -270 and by 210, which leaves it at -60
    // after half a second, just as throwLine() is called.
    if (heading >= 180) heading -= 360;
    fishingLine->run(sequence(rotateBy(1 / 3.f, -270), rotateBy(1 / 6.f, heading + 270)));
    run(after(0.5f, [this] { throwLine(); }));
}

// The line flies one screen width a second.
void Count15Scene::throwLine() {
    lineOut = true;
    castSoundId = GameApplication::playSound("res/snd/rod_go_fast.mp3");
    fishingLine->setPosition(rodTip());
    if (targetFish) {
        // The fish has swum on during the swing, so the aim is taken afresh. If it has gone by
        // now, the place that was tapped still serves as target.
        if (const Fish* fish = targetFish->get()) aimAheadOf(*fish);
        fishingLine->stopAllActions();
        fishingLine->setRotation(GameApplication::getDayAngel(castTarget, rodTip()));
    }

    // At least 1, or a target right at the rod's tip would make the time zero and the division
    // below fail.
    const float length = std::max(distance(castTarget, rodTip()), 1.f);
    const float seconds = length / W;
    // On a view 1000 wide, a throw of 500 takes half a second each way and plays the girl's cast
    // at double speed.
    castSpeed = 1 / seconds;
    // Done in four fifths of the time, so the line lies at full length for a moment before it is
    // reeled in.
    fishingLine->run(scaleTo(0.8f * seconds, {fishingLine->scale(), length / linePictureHeight}));
    hook->setRotation(fishingLine->rotation());
    run(sequence(after(seconds, [this] { reelIn(); }), after(seconds, [this] { land(); })));
}

void Count15Scene::aimAheadOf(const Fish& fish) {
    castTarget = fish.position();
    // At one screen width a second, distance over width is the time of flight. A fish 500 away on
    // a view 1000 wide is led by what it swims in half a second, and the aim is a little below it.
    if (fish.isSwimming())
        castTarget += {fish.swimIn(distance(rodTip(), fish.position()) / W), -0.05f * waterDepth};
}

void Count15Scene::reelIn() {
    // The way back takes as long as the way out, and the line shrinks to its unstretched length
    // while it turns to hang straight down.
    fishingLine->run(scaleTo(1 / castSpeed, fishingLine->scale()));
    fishingLine->run(rotateTo(1 / castSpeed, 0));
    // Only now can the hook catch, so fish are taken on the way back and not on the way out.
    hookArmed = true;
    GameApplication::stopSound(castSoundId);
    reelSoundId = GameApplication::playSound("res/snd/rod_back_fast.mp3");
}

void Count15Scene::land() {
    GameApplication::stopSound(reelSoundId);
    lineOut = false;
    hookArmed = false;
    // What is left of the girl's cast plays on at normal speed.
    castSpeed = 1;
    // Comes before the check below, because endCast() needs the new count to know whether touches
    // may come back.
    if (auto* fish = gameLayer.childByTag<Fish>(hookedFishTag)) dropIntoBucket(*fish);
    // On a short throw, long frames can carry the girl to the end of her cast ahead of the line.
    if (girl->animation() != castAnimation) endCast();
}

void Count15Scene::dropIntoBucket(Fish& fish) {
    stopHint();
    GameApplication::playSound("res/snd/right.mp3");
    // The count is told when its sparkle reaches the dial, by which time another fish may have been landed.
    const int count = ++counter;
    const auto sendCount = [this, count] {
        flyToDial(bucketPoint,
                  {.z = flightZ, .curved = true, .arrived = [this, count] { setProgress(count); }});
    };

    fish.setTag(landedFishTag);
    fish.setZ(landedFishZ);
    fish.jumpInto(bucketPoint, 0.25f * H);
    // The sparkle starts when the jump is over. It uses the bucket's point and not the fish, which
    // is removed right after.
    fish.run(after(Fish::jumpSeconds, sendCount, removeSelf()));
}

void Count15Scene::endCast() {
    // After the last fish touches stay off, so no further cast can begin.
    if (counter < target) touchEnabled = true;
    casting = false;
    girl->resume();
    fishingLine->setVisible(false);
    hook->setVisible(false);
}

Vec2 Count15Scene::rodTip() const {
    return girl->toWorld(girl->bonePosition("day").value_or(restingRodTip));
}

// Every frame

void Count15Scene::update(float seconds) {
    // The order matters: the hook is moved before fish are measured against it, and a fish hooked
    // in this frame is hung on it at once.
    if (casting) carryLine(seconds);
    dropFishThatLeft();
    // One fish at a time: while one hangs on the hook, others swim past it.
    if (hookArmed && !gameLayer.childByTag(hookedFishTag)) hookNearFish();
    if (auto* fish = gameLayer.childByTag<Fish>(hookedFishTag)) fish->hangOn(*hook);
    spawnFish(seconds);
}

void Count15Scene::carryLine(float seconds) {
    // The girl's pose decides where the rod's tip is, the tip where the line starts, and the line
    // where the hook hangs, so they are updated in that order.
    girl->advance(castSpeed * seconds);
    fishingLine->setPosition(rodTip());
    hook->setPosition(fishingLine->toWorld({1, 0}));
    hook->setRotation(fishingLine->rotation());
}

void Count15Scene::dropFishThatLeft() {
    for (const auto& fish : swimmingFish) {
        // Removing a fish empties its handle, and the sweep below then drops the empty handles
        // from the list.
        if (!fish->isSwimming()) fish->remove();
    }
    std::erase_if(swimmingFish, [](const auto& fish) { return !fish; });
}

void Count15Scene::hookNearFish() {
    const auto near = std::ranges::find_if(swimmingFish, [this](const auto& fish) {
        // With water 300 deep the hook catches within 60. The first such fish in the list is
        // taken, which need not be the nearest.
        return distance(fish->position(), hook->position()) < 0.2f * waterDepth;
    });
    if (near == swimmingFish.end()) return;

    Fish& fish = **near;
    // Out of the list the fish can no longer be tapped, hinted at or dropped as gone. The
    // reference stays good, because it is to the fish in the game layer and not to the erased
    // handle.
    swimmingFish.erase(near);
    fish.stopAllActions();
    fish.setTag(hookedFishTag);
    fish.setZ(hookedFishZ);
}

void Count15Scene::spawnFish(float seconds) {
    spawnTimer += seconds;
    if (spawnTimer < spawnInterval) return;
    spawnTimer = 0;
    // Each fish shortens the wait for the next by one percent, down to the minimum: 2 seconds
    // become 1.98.
    spawnInterval = std::max(0.99f * spawnInterval, minSpawnInterval);
    createItem();
}

void Count15Scene::createItem() {
    const int kind = randomBelow(Fish::kindCount);
    swimmingFish.emplace_back(gameLayer.add<Fish>({swimmingFishZ}, kind, visibleSize, 1.05f * waterDepth));
}

// The hint

// The hand presses where the fish will be when it gets there, and swims along.
void Count15Scene::hint() {
    // There must be a fish here, as fishToHintAt() draws a random one from the list. During a cast
    // there is no hint.
    if (!touchEnabled || swimmingFish.empty()) return;
    const Fish& fish = fishToHintAt();
    if (!fish.isSwimming()) return;
    const Vec2 head = fish.position() + Vec2{0, 0.15f * fish.getRealBoundingBox().height};
    showHand(head + Vec2{fish.swimIn(0.4f), 0}, head + Vec2{fish.swimIn(0.8f), 0});
}

/// Any, but rather one that is well in view.
const Fish& Count15Scene::fishToHintAt() const {
    const int count = static_cast<int>(swimmingFish.size());
    const int first = randomBelow(count);
    // Goes once round the list from a random start: with five fish and a start at 3 it looks at 3,
    // 4, 0, 1 and 2. If none is well in view, the first one looked at is used.
    for (int i = 0; i < count; ++i) {
        const Fish& fish = *swimmingFish[(first + i) % count];
        const Vec2 mouth = fish.position();
        if (mouth.x > 0.15f * W && mouth.x < 0.85f * W && mouth.y > 0.1f * H) return fish;
    }
    return *swimmingFish[first];
}

}  // namespace zentaqo
