// The hollow in game 13's tree, as its stencil picture marks it: where ladybugs may sit and walk.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace zentaqo {

class Cavity {
public:
    explicit Cavity(Image stencil) : stencilPixels(std::move(stencil)) {}

    /// Stretches the stencil over `box`, in whose space all points are from then on.
    void layOver(Rect box) { box_ = box; }
    Rect box() const { return box_; }

    bool contains(Vec2 point) const { return alphaAt(point) >= 150; }
    bool isWellInside(Vec2 point) const { return alphaAt(point) > 150; }

    /// Centres of `count` cells of a 12 x 12 grid, no two of them neighbours. They lie inside if the stencil
    /// has room for them, and around its middle if not.
    std::vector<Vec2> findSeats(int count) const;

private:
    /// `y` is 1 in the bottom row. Outside the picture, 0.
    int getAlpha(int x, int y) const { return stencilPixels.at(x, stencilPixels.height - y).a; }
    int alphaAt(Vec2 point) const;
    Vec2 centreOf(Vec2 cell) const;
    std::vector<Vec2> tryToFindCells(int count) const;

    Image stencilPixels;
    Rect box_;
};

}  // namespace zentaqo
