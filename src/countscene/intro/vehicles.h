// The intro's vehicles and the timeline they all keep.
#pragma once

#include "countscene/intro/intro.h"
#include "engine/actions.h"

namespace zentaqo::intro {

// These add up to the times promised by `IntroStage`: 0.4 + 1.5 + 0.3 = 2.2 s to the number, then
// 0.7 + 1.5 more to the start at 4.4 s.
inline constexpr float waitSeconds = 0.4f;
inline constexpr float moveSeconds = 1.5f;
inline constexpr float beforeNumber = 0.3f;
inline constexpr float afterNumber = 0.7f;

/// `comeIn` and `leave` each take `moveSeconds`.
inline Action timeline(const IntroStage& stage, const Action& comeIn, const Action& leave) {
    // The start of the game hangs on the end of `leave`, so a longer exit would delay the play.
    return after(waitSeconds, comeIn, delay(beforeNumber), stage.sayNumber, delay(afterNumber), leave,
                 stage.startGame);
}

void flyBalloon(const IntroStage& stage, const BalloonConfig& config);
void driveTractor(const IntroStage& stage, const TractorConfig& config, std::span<const int> wagonSkins);
void flyAirplane(const IntroStage& stage, const BannerConfig& config);
void diveSubmarine(const IntroStage& stage, const BannerConfig& config);

}  // namespace zentaqo::intro
