// The Ferris wheel with its six cabins, each of which takes one baby.
#pragma once

#include <array>
#include <optional>

#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"

namespace zentaqo {

/// Points are in scene coordinates.
class FerrisWheel : public Sprite {
public:
    static constexpr int cabinCount = 6;
    static constexpr char folder[] = "res/game/wheel/";

    /// The cabins grow out of it one after the other.
    FerrisWheel();
    /// Seconds until the cabin of that index, and the baby that comes with it, appears.
    static float entranceDelay(int index) { return 0.3f + 0.2f * static_cast<float>(index); }

    /// A free cabin under `point` grows, to show that it would take the baby, until the point leaves it.
    void hover(Vec2 point);
    std::optional<int> hoveredCabin() const { return hoverCabin; }
    /// Into the hovered cabin, for good.
    void seat(SkeletonNode& baby);
    void startTurning();

    /// Below the cabin's hook by that share of its height.
    Vec2 pointInCabin(int index, float depth) const;

private:
    enum class CabinState { Free, Taken };

    Node& cabin(int index) const;
    bool cabinHolds(int index, Vec2 point) const;

    std::array<CabinState, cabinCount> cabinState{};
    std::optional<int> hoverCabin;
};

}  // namespace zentaqo
