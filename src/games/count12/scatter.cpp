#include "games/count12/scatter.h"

#include <algorithm>

#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr int margin = 2;         // cells
constexpr int dialClearance = 4;  // cells
constexpr int triesPerSpacing = 501;
constexpr int attempts = 10;

constexpr int mostColumnRedraws = 15001;

/// Away from the edges and, unless the view is too narrow for that, from the three middle columns.
int drawColumn(int cols) {
    if (cols <= 2 * margin) return 0;
    const bool middleOnly = margin >= cols / 2 - 1 && cols - margin - 1 <= cols / 2 + 1;
    int column = 0;
    for (int redraws = 0; redraws <= mostColumnRedraws; ++redraws) {
        column = margin + randomBelow(cols - 2 * margin);
        if (middleOnly || std::abs(column - cols / 2) > 1) break;  // redrawing could not leave the middle
    }
    return column;
}

/// Starts with items four cells apart, and asks for half a cell less whenever its tries run out.
std::vector<Vec2> tryToScatter(const SnakeGrid& grid, int count, Vec2 dialCentre, int leastSpacing) {
    std::vector<Vec2> points;
    for (int halfCells = 8; halfCells >= 2 * leastSpacing; --halfCells) {
        const float spacing = 0.5f * static_cast<float>(halfCells) * grid.cellW;
        for (int tries = 0; tries < triesPerSpacing && std::ssize(points) < count; ++tries) {
            const int column = drawColumn(grid.cols);
            const Vec2 point = grid.centreOf(column, margin + randomBelow(SnakeGrid::rows - 2 * margin));
            const auto isTooNear = [&](Vec2 other) { return distance(point, other) < spacing; };
            if (distance(point, dialCentre) < dialClearance * grid.cellH) continue;
            if (std::ranges::none_of(points, isTooNear)) points.push_back(point);
        }
    }
    return points;
}

}  // namespace

SnakeGrid::SnakeGrid(Size view)
    : cellH(view.height / rows),
      cols(std::max(1, static_cast<int>(std::floor(view.width) / cellH))),
      cellW(view.width / static_cast<float>(cols)) {}

Vec2 SnakeGrid::centreOf(int column, int row) const {
    return {(static_cast<float>(column) + 0.5f) * cellW, (static_cast<float>(row) + 0.5f) * cellH};
}

std::vector<Vec2> scatterItems(const SnakeGrid& grid, int count, Vec2 dialCentre) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto points = tryToScatter(grid, count, dialCentre, 2);
        if (std::ssize(points) == count) return points;
    }
    return tryToScatter(grid, count, dialCentre, 0);  // a view so narrow that the items must overlap
}

}  // namespace zentaqo
