// The device apart from its window and loudspeaker: its language, its date, chance and memory.
#pragma once

#include "engine/services.h"

namespace zentaqo {

/// Two letters; "en" when the device names no language.
std::string deviceLanguage();
LocalDate localDate();
/// Uniform 32-bit numbers that differ from run to run.
std::function<std::uint32_t()> unseededRandom();

/// From now on a large picture's memory goes back to the system when it is freed; left alone, glibc learns to
/// hoard it. That of the small ones is used again, which is much quicker than fresh memory.
void returnFreedPictures();
/// What the heap holds free, even between blocks in use, stops counting against the game until it is used
/// again. Otherwise the holes that a scene's pictures leave stay resident, and each round of play adds some.
void returnFreedMemory();

}  // namespace zentaqo
