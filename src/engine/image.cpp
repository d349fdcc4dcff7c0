#include "engine/image.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zentaqo {
namespace {

/// The two pixels, along one axis, that make up a pixel of the halved picture. Of an odd number the middle
/// one is left out, so that both edges keep their places.
std::pair<int, int> sourcesOf(int index, int length) {
    if (length == 1) return {0, 0};
    const int first = 2 * index + (index >= length / 4 ? length % 2 : 0);
    return {first, first + 1};
}

// Two channels at a time, each with room above it for the sum.
Color average(Color a, Color b, Color c, Color d) {
    constexpr std::uint32_t lanes = 0x00ff00ff;
    const auto twoChannels = [&](int shift) {
        const auto of = [&](Color color) { return (std::bit_cast<std::uint32_t>(color) >> shift) & lanes; };
        return (((of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2) & lanes) << shift;
    };
    return std::bit_cast<Color>(twoChannels(0) | twoChannels(8));
}

}  // namespace

Image Image::halved() const {
    Image half{std::max(width / 2, 1), std::max(height / 2, 1)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    Color* out = half.pixels.data();
    for (int row = 0; row < half.height; ++row) {
        const auto [top, bottom] = sourcesOf(row, height);
        const Color* upper = &pixels[static_cast<std::size_t>(top) * width];
        const Color* lower = &pixels[static_cast<std::size_t>(bottom) * width];
        for (int column = 0; column < half.width; ++column) {
            const auto [left, right] = sourcesOf(column, width);
            *out++ = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

}  // namespace zentaqo
