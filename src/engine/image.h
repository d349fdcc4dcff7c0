// A decoded picture in memory.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/color.h"

namespace zentaqo {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  ///< RGBA, rows from the top

    /// Fully transparent outside the picture.
    Color at(int column, int rowFromTop) const {
        if (column < 0 || column >= width || rowFromTop < 0 || rowFromTop >= height) return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(rowFromTop) * width + column];
    }

    /// Half as wide and high, rounded down, but at least one pixel. The alpha should be premultiplied.
    Image halved() const;
};

}  // namespace zentaqo
