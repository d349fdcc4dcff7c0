#include "games/count13/trunk_bug.h"

#include <array>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr std::array<Color, 9> bugColours{{
    {255, 0, 0},
    {255, 130, 0},
    {240, 255, 0},
    {0, 180, 0},
    {0, 230, 200},
    {0, 100, 245},
    {115, 0, 255},
    {230, 0, 230},
    {255, 0, 120},
}};

constexpr float walkSeconds = 25;
constexpr float walkLength = 1.25f;  // widths of the cavity

}  // namespace

// The size is drawn before the colour (braces keep that order), and the heading last.
TrunkBug::TrunkBug(const Cavity& cavity, Vec2 seat, float viewHeight)
    : TrunkBug{cavity, seat, (0.1f + 0.02f / (1 + randomWholeBelow(10))) * viewHeight, randomOf(bugColours)} {
}

TrunkBug::TrunkBug(const Cavity& cavity, Vec2 seat, float height, Color shell)
    : Ladybug(shell, height), cavity(cavity) {
    setPosition(seat);
    setRotation(randomWholeBelow(360));
    walk();
    scheduleUpdate();
}

Vec2 TrunkBug::placeAfter(float seconds) const {
    return ahead(walkLength * cavity.box().width * seconds / walkSeconds);
}

void TrunkBug::walk() {
    run(moveTo(walkSeconds, placeAfter(walkSeconds)));
}

void TrunkBug::update(float /*seconds*/) {
    if (doing == Doing::Turning) return;
    if (cavity.contains(position())) {
        doing = Doing::Walking;
        return;
    }
    // On its way back it may pass the cavity by, and must not walk off for good.
    const Vec2 centre = cavity.box().centre();
    const bool comesCloser = distance(ahead(1), centre) < distance(position(), centre);
    if (doing == Doing::Walking || !comesCloser) turnBack();
}

void TrunkBug::turnBack() {
    doing = Doing::Turning;
    stopAllActions();
    const float toCentre = GameApplication::getAngel(cavity.box().centre(), position());
    run(sequence(rotateTo(0.2f, toCentre - 45 + randomWholeBelow(90)), [this] {
        doing = Doing::Returning;
        walk();
    }));
}

Vec2 TrunkBug::getCaught() {
    constexpr float seconds = 1.f / 3;
    const Vec2 end = placeAfter(seconds);
    unscheduleUpdate();
    stopAllActions();
    run(moveTo(seconds, end));
    return end;
}

}  // namespace zentaqo
