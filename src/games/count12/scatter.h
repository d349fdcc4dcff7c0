// The grid on which game 12 is laid out, and the scattering of its items over it.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace zentaqo {

/// Twenty rows of nearly square cells that fill the view. Cell (0, 0) is at the bottom left.
struct SnakeGrid {
    static constexpr int rows = 20;

    explicit SnakeGrid(Size view);

    Vec2 centreOf(int column, int row) const;

    float cellH;
    int cols;
    float cellW;
};

/// Centres of `count` cells, as far apart as can be found, away from the edges, from the dial and from the
/// middle columns, where the snake starts.
std::vector<Vec2> scatterItems(const SnakeGrid& grid, int count, Vec2 dialCentre);

}  // namespace zentaqo
