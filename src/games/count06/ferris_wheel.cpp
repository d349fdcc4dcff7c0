/*
 * Keeps the cabins as children of the wheel's picture and remembers which are taken and which one
 * is hovered. hover picks a free cabin, seat fills the one picked, and startTurning sets the wheel
 * in motion. Callers give points in scene coordinates, while cabins and hooks live in the wheel's
 * own.
 */
#include "games/count06/ferris_wheel.h"

#include <algorithm>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

/// The cabins' hooks, in the wheel picture's pixels.
constexpr std::array<Vec2, FerrisWheel::cabinCount> cabinPos{
    {{15.5f, 678.5f}, {396.5f, 894.5f}, {777.5f, 678.5f}, {783.5f, 235.5f}, {396.5f, 9.5f}, {9.5f, 235.5f}}};

constexpr int cabinDesigns = 3;
constexpr int cabinZ = 8;
constexpr int firstCabinTag = 100;
constexpr int seatedBabyZ = -1;
constexpr float cabinScale = 1;

}  // namespace

FerrisWheel::FerrisWheel() : Sprite(concat(folder, "wheel_main.png")) {
    for (int i = 0; i < cabinCount; ++i) {
        auto& box = add<Sprite>({.z = cabinZ, .tag = firstCabinTag + i},
                                concat(folder, "wheel_box_", i % cabinDesigns, ".png"));
        box.setAnchor({0.5f, 0.92f});
        box.setPosition(cabinPos.at(i));
        box.setScale(0);
        box.run(after(entranceDelay(i), scaleTo(0.4f, cabinScale)));
    }
}

void FerrisWheel::hover(Vec2 point) {
    // The hovered cabin is tested in its enlarged box, so a point near the edge does not make it
    // flicker.
    if (hoverCabin) {
        if (cabinHolds(*hoverCabin, point)) return;
        cabin(*hoverCabin).setScale(cabinScale);
        hoverCabin.reset();
    }
    for (int i = 0; i < cabinCount; ++i) {
        if (cabinState.at(i) == CabinState::Taken || !cabinHolds(i, point)) continue;
        hoverCabin = i;
        cabin(i).setScale(1.1f * cabinScale);
        GameApplication::playSound("res/snd/tap.mp3");
        return;
    }
}

void FerrisWheel::seat(SkeletonNode& baby) {
    // Throws std::bad_optional_access if no cabin is hovered.
    Node& box = cabin(hoverCabin.value());
    cabinState.at(*hoverCabin) = CabinState::Taken;
    hoverCabin.reset();

    const Size room = box.contentSize();
    const float heightWithoutBalloon = 0.65f * baby.contentSize().height;
    baby.moveInto(box, seatedBabyZ);
    // The baby now inherits the wheel's scale, so that is divided out: 0.2 on a wheel of 0.5 gives
    // 0.6 * 0.4 = 0.24, unless the part below the balloon would then exceed 42% of the cabin's
    // height.
    baby.setScale(std::min(0.6f * baby.scale() / scale(), 0.42f * room.height / heightWithoutBalloon));
    // Measured after scaling: the point 35% up the baby comes to 44% of the cabin's height.
    baby.setPosition(room.at(0.5f, 0.44f) - Vec2{0, 0.35f * baby.getRealBoundingBox().height});
}

// The cabins turn back as fast as the wheel turns, so they keep hanging upright.
void FerrisWheel::startTurning() {
    run(repeatForever(rotateBy(2, 90)));
    for (int i = 0; i < cabinCount; ++i) cabin(i).run(repeatForever(rotateBy(2, -90)));
}

Vec2 FerrisWheel::pointInCabin(int index, float depth) const {
    const Node& box = cabin(index);
    return toWorld(box.position() - Vec2{0, depth * box.boundingBox().height});
}

Node& FerrisWheel::cabin(int index) const {
    return *childByTag(firstCabinTag + index);
}

bool FerrisWheel::cabinHolds(int index, Vec2 point) const {
    return cabin(index).boundingBox().contains(toLocal(point));
}

}  // namespace zentaqo
