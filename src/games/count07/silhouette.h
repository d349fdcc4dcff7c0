// Where a picture is solid, for telling apart pictures whose boxes overlap.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace zentaqo {

class Silhouette {
public:
    Silhouette() = default;
    explicit Silhouette(const Image& image);

    /// In the picture's pixels, from its bottom left corner.
    bool contains(Vec2 point) const;

private:
    int width = 0;
    int height = 0;
    std::vector<bool> solid;  ///< rows from the top
};

}  // namespace zentaqo
