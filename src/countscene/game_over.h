// What follows the reward: perhaps an ad, then stars, then the dialog that leads on.
#pragma once

#include <optional>

#include "engine/node.h"

namespace zentaqo {

/// An interstitial or the promotion overlay, if either is due.
void runAdHook(Node& scene);

/// The win sound and thirty star bursts all over the screen.
void showWinEffects(Node& scene);

struct EndDialog {
    int replayNumber = 0;
    std::optional<int> nextNumber;  ///< none after the last game
    bool dims = true;               ///< not over fireworks, whose sky is dim already
};

/// Home, replay and next: the only ways out of a finished play.
void showEndDialog(Node& scene, const EndDialog& dialog);

}  // namespace zentaqo
