// A sound decoded into memory, in the one format that the mixer plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zentaqo {

inline constexpr int samplesPerSecond = 44100;

/// One channel: nothing in the game is heard from the left or the right.
using Samples = std::vector<std::int16_t>;

/// Empty when the file is missing or damaged.
Samples decodeSound(const std::filesystem::path& file);

}  // namespace zentaqo
