// One whole play of a game, from the menus to the end dialog, and whether it went as it should.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/child.h"
#include "autoplay/playroom.h"

namespace zentaqo {

/// The name of the game's scene.
std::string gameScreen(int number);
std::optional<int> gameOfScreen(const std::string& name);

/// Taps the frontmost sprite whose picture starts so. False, here and below, when it does not get there.
bool tapOn(Child& child, const std::string& picture);
bool waitForScreen(Child& child, const std::string& name);
/// From the splash, the main menu, the grid or an end dialog.
bool openGrid(Child& child);
/// From the same places, by the shortest way. Returns as the fade to the game starts.
bool openGame(Child& child, int number);
/// Through the intro. Returns in the frame in which the play starts.
bool waitForPlay(Child& child);
/// Lets the game's player play until the first balloon rises.
bool playUntilReward(Child& child, int number);
void popSomeBalloons(Child& child);

bool seesReward(const Child& child);
bool seesEndDialog(const Child& child);

// These go by the playroom's record of sounds, which must begin with the game's scene.

/// Those that still rise and those that were popped.
int balloonsReleased(Playroom& room);
/// What the intro says, and then the count.
std::vector<int> numbersOfWholePlay(int number);
/// At the end dialog; nothing for a good play.
std::vector<std::string> faultsOfFinishedPlay(Playroom& room, const Child& child, int number);

/// Told of the moments worth a picture: "intro", "field", "hint", "play", "reward" and "end".
using Photographer = std::function<void(const std::string& moment)>;

/// Plays the game in a launched playroom, and gives what went wrong: nothing, for a good play.
std::vector<std::string> playGame(Playroom& room, int number, const Photographer& photograph = {});

}  // namespace zentaqo
