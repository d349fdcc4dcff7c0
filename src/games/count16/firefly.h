// A firefly that wanders about the sky in short steps, each straight on or round a quarter turn.
#pragma once

#include <functional>

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

/// In scene coordinates.
struct Airspace {
    Rect flyArea;
    float flightStep = 0;                   ///< a third of a firefly's height
    std::function<bool(Vec2)> isInTheOpen;  ///< can the child see and touch a firefly there?
};

class Firefly : public SkeletonNode {
public:
    /// Grows out of nothing somewhere in the fly area, and sets off.
    Firefly(int colour, Airspace airspace);

    void hangStill();
    /// Takes up its flight again, at a new pace.
    void flyOff();

private:
    void beatWings();
    void fireflyFly();
    bool tryStep(int turn);
    /// Flies straight to `point` at the speed of its steps, and wanders on from there.
    void returnTo(Vec2 point);
    float stepLength() const;
    float stepSeconds() const { return 0.5f / timeScale(); }
    /// The part of the fly area from which there is a step in every heading.
    Rect roomyArea() const;

    Airspace airspace;
    float fullScale;
};

}  // namespace zentaqo
