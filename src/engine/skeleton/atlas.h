// A skeleton's ".atlas" file: where each of its pictures lies on the pages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zentaqo::rigging {

/// A picture that was trimmed, perhaps turned, and packed into a texture.
struct PackedPicture {
    Rect rect;             ///< pixels from the texture's top left corner; the size is the one before turning
    int quarterTurns = 0;  ///< counter-clockwise, 0 to 3
    Vec2 offset;           ///< of the trimmed picture's bottom left corner within the untrimmed one
    Size size;             ///< untrimmed

    /// From picture coordinates, (0, 0) at the top left to (1, 1), to the texture's pixels.
    Transform toPixels() const;
    /// The pixels of the texture that it takes up.
    Rect pixels() const;
};

struct Atlas {
    struct Region {
        int page = 0;
        PackedPicture picture;
    };

    std::vector<std::string> pages;  ///< picture files beside the atlas
    std::map<std::string, Region> regions;
};

/// Nothing for a damaged file.
std::optional<Atlas> readAtlas(std::string_view text);

}  // namespace zentaqo::rigging
