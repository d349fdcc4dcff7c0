#include "games/count16/firefly.h"

#include <algorithm>
#include <numbers>

#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr int stepActionTag = 10;
constexpr int triesPerStep = 31;
constexpr int mostlyStraightTries = 11;

/// -1 for left, 1 for right, 0 for straight on. A firefly that keeps meeting the edge turns more readily.
int drawTurn(int tries) {
    const int kind = randomBelow(tries < mostlyStraightTries ? 10 : 3);
    if (kind == 0) return -1;
    return kind == 1 ? 1 : 0;
}

}  // namespace

Firefly::Firefly(int colour, Airspace airspace)
    : SkeletonNode("res/game/firefly/firefly.skel", concat("Skin_", colour)),
      airspace(std::move(airspace)),
      fullScale(scaleForHeight(3 * this->airspace.flightStep)) {
    setScale(0);
    run(sequence(easeBackOut(scaleTo(0.4f, fullScale)), [this] { fireflyFly(); }));
    beatWings();
    const Rect area = roomyArea();
    setPosition(area.origin() + Vec2{randomWholeBelow(area.width), randomWholeBelow(area.height)});
}

// One caught while it grows, as after a stalled frame, is grown at once: it must not stay small, nor fly
// with no size.
void Firefly::hangStill() {
    stopAllActions();
    setScale(fullScale);
    setTimeScale(1);
    loop("Idle");
    run(rotateTo(0.5f, 0));
}

void Firefly::flyOff() {
    beatWings();
    const Rect& area = airspace.flyArea;
    const float margin = airspace.flightStep;
    if (position().y > area.y) return fireflyFly();
    returnTo({std::clamp(position().x, area.x + margin, area.right() - margin), area.y + margin});
}

// The time scale sets the pace of the steps too.
void Firefly::beatWings() {
    loop("Fly");
    setTimeScale(1 / (0.5f + randomWholeBelow(100) / 200));
}

// One that finds no step stays where it is until it is caught, unless it could not be caught there.
void Firefly::fireflyFly() {
    for (int tries = 0; tries < triesPerStep; ++tries) {
        if (tryStep(drawTurn(tries))) return;
    }
    if (airspace.isInTheOpen(position())) return;
    const Rect area = roomyArea();
    returnTo({std::clamp(position().x, area.x, area.right()), std::clamp(position().y, area.y, area.top())});
}

// The step must end in the fly area, with room ahead in the new heading.
bool Firefly::tryStep(int turn) {
    const float unit = airspace.flightStep;
    const Vec2 heading = turn == 0 ? Vec2{0, 1} : Vec2{static_cast<float>(turn), 0};
    const Vec2 step = turn == 0 ? heading * stepLength() : Vec2{heading.x * unit, unit};
    const Vec2 end = toWorld(step * (1 / scale()));
    const Vec2 lookAhead = toWorld((step + heading * unit) * (1 / scale()));
    if (!airspace.flyArea.contains(end) || !airspace.flyArea.contains(lookAhead)) return false;

    run(moveTo(stepSeconds(), end), stepActionTag);
    if (turn != 0) run(rotateBy(stepSeconds(), 90 * heading.x));
    run(after(stepSeconds(), [this] { fireflyFly(); }));
    return true;
}

void Firefly::returnTo(Vec2 point) {
    const float seconds = distance(position(), point) / stepLength() * stepSeconds();
    run(sequence(moveTo(seconds, point), [this] { fireflyFly(); }));
}

float Firefly::stepLength() const {
    return airspace.flightStep * std::numbers::sqrt2_v<float>;
}

Rect Firefly::roomyArea() const {
    const Rect& area = airspace.flyArea;
    const float margin = 1.5f * airspace.flightStep;
    return {area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
}

}  // namespace zentaqo
