// The device apart from its window and loudspeaker: its language, its date, chance and memory.
#pragma once

#include "engine/services.h"

namespace zentaqo {

/// Two letters; "en" when the device names no language.
std::string deviceLanguage();
LocalDate localDate();
/// Uniform 32-bit numbers that differ from run to run.
std::function<std::uint32_t()> unseededRandom();

/// From now on a freed picture's memory goes back to the system. Left alone, glibc learns to hoard it.
void returnFreedPictures();

}  // namespace zentaqo
