// Pixels in memory, to be drawn on with cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "bake/text.h"

namespace zentaqo::bake {

// In pixels, from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Area&) const = default;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Copies share their pixels.
class Bitmap {
public:
    Bitmap(int width, int height);
    explicit Bitmap(const Path& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() const { return {cairo_create(surface()), cairo_destroy}; }
    // Premultiplied 0xAARRGGBB, row after row.
    std::span<const uint32_t> pixels() const;

    // The smallest area that holds all that is not clear.
    Area inkedArea() const;
    Bitmap cropped(const Area& area) const;
    void paste(const Bitmap& other, int x, int y);
    // As a PNG with straight alpha.
    void save(const Path& png) const;

    bool operator==(const Bitmap& other) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace zentaqo::bake
