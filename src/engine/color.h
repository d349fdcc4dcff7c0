// Colours with eight bits a channel.
#pragma once

#include <cstdint>

namespace zentaqo {

// A colour, opaque white by default, that can weigh its channels by its alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {weigh(r), weigh(g), weigh(b), a}; }
    friend constexpr bool operator==(Color, Color) = default;

private:
    constexpr std::uint8_t weigh(std::uint8_t channel) const {
        // Adding 127 rounds to the nearest value: channel 101 at alpha 128 is 50.7 and becomes 51,
        // not 50.
        return static_cast<std::uint8_t>((channel * a + 127) / 255);
    }
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

}  // namespace zentaqo
