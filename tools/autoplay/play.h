// One whole play of a game, from the menus to the end dialog, and whether it went as it should.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/child.h"
#include "autoplay/playroom.h"

namespace zentaqo {

/// False, here and below, when it does not get there.
bool waitForScreen(Child& child, const std::string& name);
/// From the splash, the main menu, the grid or an end dialog.
bool openGrid(Child& child);
/// From the same places, by the shortest way. Returns as the fade to the game starts.
bool openGame(Child& child, int number);
/// Through the intro. Returns in the frame in which the play starts.
bool waitForPlay(Child& child);
/// Lets the game's player play until the first balloon rises.
bool playUntilReward(Child& child, int number);

bool seesReward(const Child& child);
bool seesEndDialog(const Child& child);

/// Told of the moments worth a picture: "intro", "field", "hint", "play", "reward" and "end".
using Photographer = std::function<void(const std::string& moment)>;

/// Plays the game in a launched playroom, and gives what went wrong: nothing, for a good play.
std::vector<std::string> playGame(Playroom& room, int number, const Photographer& photograph = {});

}  // namespace zentaqo
