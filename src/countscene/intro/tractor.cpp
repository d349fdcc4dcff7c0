/*
 * Drives a tractor and its wagon in with the number as one or two digit figures, stops them at the
 * centre and drives them out. The two are separate nodes with separate action sequences, which
 * stay together because their waits and moves have equal lengths. The tractor's sequence also
 * speaks the number and starts the game; the wagon's handles the sounds and the convoy's
 * animations.
 */
#include "app/game_application.h"
#include "countscene/convoy.h"
#include "countscene/intro/vehicles.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo::intro {
namespace {

constexpr char engineSound[] = "res/snd/tractor.mp3";
constexpr float loadFloor = 240;  // in the wagon's units

/// `side` -1 stands the digit left of `x`, 1 right of it and 0 on it.
void loadDigit(SkeletonNode& wagon, int digit, float x, float side) {
    auto& figure = wagon.add<SkeletonNode>({.z = -1}, concat("res/anim/num/", digit, ".skel"));
    figure.setScale(2 * wagon.scale());
    figure.loop("Idle_0");
    // The box is in the wagon's units and includes the figure's scale, so the scale has to be set
    // before this.
    figure.setPosition({x + side * figure.getRealBoundingBox().width / 2, loadFloor});
}

void loadNumber(SkeletonNode& wagon, int number, bool drivesRight) {
    if (number < 10) return loadDigit(wagon, number, drivesRight ? -45 : 45, 0);
    // Both digits meet at the seam: for 14, the 4 stands to its right and the 1 to its left. The
    // number must stay below 100, as the tens are loaded as a single figure.
    const float seam = drivesRight ? -55 : 45;
    loadDigit(wagon, number % 10, seam, 1);
    loadDigit(wagon, number / 10, seam, -1);
}

}  // namespace

void driveTractor(const IntroStage& stage, const TractorConfig& config, std::span<const int> wagonSkins) {
    const bool drivesRight = randomBelow(2) == 1;
    const Convoy convoy = Convoy::add(stage.gameLayer, {.wagonFile = "res/game/intro/wagon.skel",
                                                        .wagonSkins = wagonSkins,
                                                        .groundY = stage.groundY,
                                                        .drivesRight = drivesRight,
                                                        .tractorPlace = {config.z},
                                                        .wagonPlace = {config.z}});
    loadNumber(*convoy.wagon, stage.number, drivesRight);

    // Added to the way out alone, so the stop stays centred; its sign follows the driving
    // direction.
    const Vec2 extra = stage.view.at(drivesRight ? config.extraExit : -config.extraExit, 0);
    const Action comeIn = moveBy(moveSeconds, convoy.wayToCentre);
    const Action leave = moveBy(moveSeconds, convoy.wayToCentre + extra);
    const auto idle = [convoy] { convoy.loop("Idle"); };
    const auto roll = [convoy] { convoy.loop("Run"); };
    // The pause is one delay of 1 s here, where the tractor splits it into 0.3 and 0.7 s around
    // the spoken number. Both leave at 2.9 s.
    convoy.wagon->run(after(waitSeconds, sound(engineSound), comeIn, idle, delay(beforeNumber + afterNumber),
                            roll, sound(engineSound), leave));
    convoy.tractor->run(timeline(stage, comeIn, leave));
}

}  // namespace zentaqo::intro
