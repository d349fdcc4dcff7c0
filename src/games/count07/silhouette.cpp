/*
 * Reduces a picture to one flag per pixel, so that a point can be tested against its shape.
 */
#include "games/count07/silhouette.h"

#include <algorithm>

namespace zentaqo {

Silhouette::Silhouette(const Image& image)
    : width(image.width), height(image.height), solid(image.pixels.size()) {
    std::transform(image.pixels.begin(), image.pixels.end(), solid.begin(),
                   [](Color pixel) { return pixel.a > 150; });
}

bool Silhouette::contains(Vec2 point) const {
    const int column = static_cast<int>(std::floor(point.x));
    // Points count from the bottom but rows from the top: with height 100, y = 0.5 falls in row
    // 99.
    const int row = height - 1 - static_cast<int>(std::floor(point.y));
    if (column < 0 || column >= width || row < 0 || row >= height) return false;
    return solid[static_cast<std::size_t>(row) * width + column];
}

}  // namespace zentaqo
