// Turns self-contained SVG text into pixels, as many as its `width` and `height` say.
#pragma once

#include "bake/picture/bitmap.h"

namespace zentaqo::bake {

// A piece of a picture, and where in the picture it lies.
struct Cutout {
    Bitmap bitmap;
    Area area;

    bool operator==(const Cutout&) const = default;
};

Bitmap render(const std::string& svg);
Cutout renderArea(const std::string& svg, const Area& area);
// Just the area that is drawn on, which may be empty.
Cutout renderTrimmed(const std::string& svg);

}  // namespace zentaqo::bake
