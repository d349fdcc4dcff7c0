// A fish of the lake. Its position is its mouth, and it is drawn facing left.
#pragma once

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Fish : public SkeletonNode {
public:
    static constexpr int kindCount = 6;

    /// One of any size, which sets off across the view from either side, wholly below `ceiling`.
    Fish(int kind, Size view, float ceiling);

    /// False once it is far out on the other side, or caught.
    bool isSwimming() const;
    /// How far along x it swims in that time: negative to the left.
    float swimIn(float seconds) const { return velocity * seconds; }

    /// Hangs by its mouth from the bend of the hook.
    void hangOn(const Node& hook);
    /// Dives in head first, shrinking.
    void jumpInto(Vec2 bucket, float height);
    static constexpr float jumpSeconds = 0.8f;

private:
    /// The rotation that points its mouth straight up.
    float headUp() const { return getIsFlipX() ? -90 : 90; }

    float velocity = 0;
};

}  // namespace zentaqo
