// The opening of every game: a vehicle carries the number in, stops while it is spoken, and leaves.
#pragma once

#include "countscene/count_config.h"
#include "engine/node.h"

namespace zentaqo {

/// What an intro plays on.
struct IntroStage {
    Node& scene;
    Node& gameLayer;
    Size view;
    float groundY;  ///< where the tractor drives
    int number;
    Action sayNumber;  ///< runs at 2.2 s
    Action startGame;  ///< runs at 4.4 s

    Node& parent(Parent which) const { return which == Parent::Scene ? scene : gameLayer; }
};

/// Where the game offers a choice, the vehicle differs from that of the intro before.
void playIntro(const IntroStage& stage, const IntroConfig& config);

}  // namespace zentaqo
