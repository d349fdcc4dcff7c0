// `autoplay bench`: plays the games in a row through the real renderer, loader, sound decoder and settings
// file, and prints what their frames cost.
#pragma once

#include <optional>

#include "autoplay/playroom.h"

namespace zentaqo {

struct BenchCommand {
    std::optional<int> game;
    PlayroomOptions room;
    int rounds = 2;        ///< the times are those of the first; the others show whether memory grows
    bool cpuTime = false;  ///< instead of the time on the clock

    /// Whether every play was good. A figure that misses its goal is marked, and fails nothing.
    bool run() const;
};

}  // namespace zentaqo
