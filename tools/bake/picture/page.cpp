/*
 * Finds a compact arrangement for a list of pictures and pastes them onto one bitmap. packPage()
 * has layOut() try a range of page widths, keeps the cheapest result and draws only that one.
 * Places, pictures and areas share their order, so an index means the same picture in all three.
 */
#include "bake/picture/page.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace zentaqo::bake {
namespace {

constexpr int longestSide = 4096;  // what any phone can load
constexpr int gap = 8;             // keeps filtering, also of a picture shown small, out of a neighbour

// An unpacked layout costs infinity, so the first that fits replaces the default one in
// packPage(), and one that does not fit never replaces another.
struct Layout {
    std::vector<stbrp_rect> places;
    int width = gap;
    int height = gap;
    bool fits = false;

    // Long thin pages count as a little larger than they are.
    double cost() const { return fits ? width * height + 0.05 * std::pow(width - height, 2) : INFINITY; }
};

Layout layOut(const std::vector<Bitmap>& pictures, int pageWidth) {
    Layout layout;
    for (const Bitmap& picture : pictures) {
        // Each picture carries its gap on the right and below, and the page adds one on the left
        // and above. A single picture of 10x20 is packed as 18x28 and makes a page of 26x36.
        layout.places.push_back({.w = picture.width() + gap, .h = picture.height() + gap});
    }
    // With at least as many nodes as the target is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context packer;
    stbrp_init_target(&packer, pageWidth - gap, longestSide - gap, nodes.data(), pageWidth);
    layout.fits = pictures.empty() ||
                  stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(pictures.size())) != 0;
    if (!layout.fits) return layout;
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, gap + place.x + place.w);
        layout.height = std::max(layout.height, gap + place.y + place.h);
    }
    return layout;
}

}  // namespace

Page packPage(const std::vector<Bitmap>& pictures) {
    constexpr int widthStep = 64;
    Layout best;
    // At equal cost the narrower try stays. 512x512 costs 262144, while 256x1024 has the same area
    // but costs about 29491 more.
    for (int width = widthStep; width <= longestSide; width += widthStep) {
        Layout layout = layOut(pictures, width);
        if (layout.cost() < best.cost()) best = std::move(layout);
    }
    if (!best.fits) fail("the pictures do not fit on a page of {0}x{0}", longestSide);

    Page page{.bitmap = Bitmap(best.width, best.height)};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Area area{gap + best.places[i].x, gap + best.places[i].y, pictures[i].width(),
                        pictures[i].height()};
        page.bitmap.paste(pictures[i], area.x, area.y);
        page.areas.push_back(area);
    }
    return page;
}

}  // namespace zentaqo::bake
