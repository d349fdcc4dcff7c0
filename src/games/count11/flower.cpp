/*
 * Shows a flower that stands on its foot and sways without end. The kind selects both the picture
 * and the landing point, so it must be from 0 to 15. A refusal breaks off the sway, flashes and
 * wobbles the flower, and then starts the sway again.
 */
#include "games/count11/flower.h"

#include <array>

#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

/// In pixels of each kind's picture.
constexpr std::array<Vec2, Flower::kindCount> headPoints{{
    {118.5f, 275.5f},
    {261.5f, 303.5f},
    {118, 281.5f},
    {238.5f, 314.5f},
    {126, 281},
    {240.5f, 263},
    {188, 266},
    {207, 291.5f},
    {239.5f, 261},
    {200, 335},
    {116, 307.5f},
    {236, 268.5f},
    {200, 272.5f},
    {200, 281},
    {166.5f, 245.5f},
    {183.5f, 211},
}};

constexpr char picturePrefix[] = "res/game/bee/flower_";
constexpr Color red{255, 0, 0};

/// To the right, to the left and upright again.
Action swing(float seconds, float degrees) {
    // The middle part covers twice the angle in twice the time, which keeps the speed even.
    return sequence(rotateTo(seconds / 4, degrees), rotateTo(seconds / 2, -degrees),
                    rotateTo(seconds / 4, 0));
}

Action sway() {
    return repeatForever(swing(1.2f, 2));
}

}  // namespace

Flower::Flower(int kind) : Sprite(concat(picturePrefix, kind, ".png")), kind_(kind) {
    setAnchor({0.5f, 0});
    // A random start between 0.01 and 1 second keeps the flowers from swaying in step.
    run(after(randomBelow(100) / 100.f + 0.01f, sway()));
}

std::string Flower::smallPicture(int kind) {
    return concat(picturePrefix, kind, "s.png");
}

Vec2 Flower::headPoint() const {
    return toWorld(headPoints[kind_]);
}

bool Flower::isHitBy(Vec2 point) const {
    const Rect box = boundingBox();
    return Rect{box.x + box.width / 4, box.y, box.width / 2, box.height}.contains(point);
}

void Flower::refuse() {
    const auto tint = [this](Color color) { return [this, color] { setColor(color); }; };
    // Also ends an earlier refusal that is still running. That may leave the flower tilted or red,
    // hence the two resets that follow.
    stopAllActions();
    setRotation(0);
    setColor(white);
    run(repeat(2, after(0.1f, tint(red), delay(0.2f), tint(white), delay(0.1f))));
    run(sequence(repeat(2, swing(0.4f, 5)), sway()));
}

}  // namespace zentaqo
