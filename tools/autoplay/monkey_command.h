// `autoplay monkey`: lets the monkey loose on all screens, and has a player finish each game that it was in.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "autoplay/playroom.h"

namespace zentaqo {

struct MonkeyTally {
    struct Row {
        int bursts = 0;
        int counted = 0;   ///< numbers that the monkey reached by itself
        int finished = 0;  ///< plays that came to a sound end after it
    };

    std::map<std::string, Row> screens;
    double seconds = 0;
};

/// So many seeds in a row visit every game.
inline constexpr int sittingsPerRound = 5;

/// From the launch through a few games; the seed settles everything. Gives what went wrong and on which
/// screen: nothing, for a good sitting.
std::string monkeySitting(unsigned seed, MonkeyTally& tally, PictureStore& pictures);

struct MonkeyCommand {
    double minutes = 60;  ///< of game time; the last sitting is played out
    unsigned seed = 1;    ///< of the first sitting; the others count up

    /// Whether every sitting was good.
    bool run() const;
};

}  // namespace zentaqo
