// What the device knows without being a window or a loudspeaker: its language, its date and chance.
#pragma once

#include "engine/services.h"

namespace zentaqo {

/// Two letters; "en" when the device names no language.
std::string deviceLanguage();
LocalDate localDate();
/// Uniform 32-bit numbers that differ from run to run.
std::function<std::uint32_t()> unseededRandom();

}  // namespace zentaqo
