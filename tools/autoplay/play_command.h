// `autoplay play`: plays one game or all, and prints a line for each.
#pragma once

#include <filesystem>
#include <optional>

#include "autoplay/playroom.h"

namespace zentaqo {

struct PlayCommand {
    std::optional<int> game;
    PlayroomOptions room;
    int language = 0;
    std::filesystem::path shots;  ///< empty: no pictures, and no window

    /// Whether every play was good.
    bool run() const;

private:
    bool play(int number) const;
};

}  // namespace zentaqo
