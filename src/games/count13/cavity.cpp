/*
 * Turns points into stencil pixels to tell what lies in the hollow, and picks seats on a coarse
 * grid over the same box. Seats are drawn at random in repeated passes, with a fixed pattern to
 * fall back on. The box has to be laid over the hole first, since points and cells are both
 * measured against it.
 */
#include "games/count13/cavity.h"

#include <algorithm>

#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr int gridSize = 12;
constexpr int triesPerPass = 1000;
constexpr int passes = 50;

/// Every second cell, four to a row.
std::vector<Vec2> cellsAroundMiddle(int count) {
    std::vector<Vec2> cells;
    for (int i = 0; i < count; ++i) {
        // Seat 12 falls in row 3, column 0, which is cell (2, 9). The rows stay on the grid for up
        // to 20 seats.
        const auto [row, column] = std::div(i, 4);
        cells.push_back({static_cast<float>(2 + 2 * column), static_cast<float>(3 + 2 * row)});
    }
    return cells;
}

}  // namespace

int Cavity::alphaAt(Vec2 point) const {
    if (!box_.contains(point)) return 0;
    const Vec2 offset = point - box_.origin();
    return getAlpha(static_cast<int>(offset.x / box_.width * static_cast<float>(stencilPixels.width)),
                    static_cast<int>(offset.y / box_.height * static_cast<float>(stencilPixels.height)));
}

Vec2 Cavity::centreOf(Vec2 cell) const {
    return box_.at((cell.x + 0.5f) / gridSize, (cell.y + 0.5f) / gridSize);
}

std::vector<Vec2> Cavity::tryToFindCells(int count) const {
    std::vector<Vec2> cells;
    for (int tries = 0; tries < triesPerPass && std::ssize(cells) < count; ++tries) {
        const Vec2 cell{randomWholeBelow(gridSize), randomWholeBelow(gridSize)};
        // The limit rules out the same cell, those beside it at 1 and the diagonal ones at 1.41,
        // while cells 2 apart pass.
        const auto isNeighbour = [&](Vec2 other) { return distance(cell, other) < 1.5f; };
        if (std::ranges::none_of(cells, isNeighbour) && isWellInside(centreOf(cell))) cells.push_back(cell);
    }
    return cells;
}

std::vector<Vec2> Cavity::findSeats(int count) const {
    std::vector<Vec2> bugCells;
    // Each pass starts from nothing, because a few unlucky picks can leave no room for the rest.
    for (int pass = 0; pass < passes && std::ssize(bugCells) < count; ++pass)
        bugCells = tryToFindCells(count);
    // This pattern is not checked against the stencil.
    if (std::ssize(bugCells) < count) bugCells = cellsAroundMiddle(count);

    std::vector<Vec2> seats(bugCells.size());
    std::ranges::transform(bugCells, seats.begin(), [this](Vec2 cell) { return centreOf(cell); });
    return seats;
}

}  // namespace zentaqo
