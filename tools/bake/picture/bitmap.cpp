/*
 * Holds a picture in a cairo image surface that can be measured, cut, composited, compared and
 * saved. A failed creation gives a surface in an error state, not null, so both constructors check
 * the status at once. Changes go through a pen and reading goes through pixels().
 */
#include "bake/picture/bitmap.h"

#include <algorithm>

namespace zentaqo::bake {
namespace {

void check(cairo_status_t status, const std::string& subject) {
    if (status != CAIRO_STATUS_SUCCESS) fail("{}: {}", subject, cairo_status_to_string(status));
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    check(cairo_surface_status(surface()), fmt::format("a picture of {}x{}", width, height));
}

Bitmap::Bitmap(const Path& png)
    : surface_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {
    check(cairo_surface_status(surface()), png.string());
}

std::span<const uint32_t> Bitmap::pixels() const {
    // Drawing may still be pending in cairo, so it is completed before the memory is read
    // directly.
    cairo_surface_flush(surface());
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * height()};
}

Area Bitmap::inkedArea() const {
    const std::span<const uint32_t> all = pixels();
    const int columns = width();
    const int rows = height();
    // right and bottom are exclusive: one inked pixel at 3, 5 ends with left 3, right 4, top 5,
    // bottom 6, an area of 1x1. right is still 0 at the end only if no pixel was inked.
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (all[y * columns + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const Area& area) const {
    Bitmap piece(area.width, area.height);
    // The negative shift brings the area's corner to 0, 0. What the area covers beyond this bitmap
    // stays clear.
    piece.paste(*this, -area.x, -area.y);
    return piece;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    const Pen brush = pen();
    cairo_set_source_surface(brush.get(), other.surface(), x, y);
    cairo_paint(brush.get());
}

void Bitmap::save(const Path& png) const {
    check(cairo_surface_write_to_png(surface(), png.c_str()), png.string());
}

bool Bitmap::operator==(const Bitmap& other) const {
    return width() == other.width() && std::ranges::equal(pixels(), other.pixels());
}

}  // namespace zentaqo::bake
