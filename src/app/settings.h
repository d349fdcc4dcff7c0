// The settings store and the keys that more than one game could come to share. A game's own keys stand in the
// game.
#pragma once

#include <string>

#include "engine/services.h"

namespace zentaqo {

Settings& settings();

namespace keys {

inline constexpr char soundEnabled[] = "sound_fx_enable";
inline constexpr char language[] = "curr_lang";
inline constexpr char chosenNumber[] = "curr_num_select";
inline constexpr char firstDay[] = "first_day_game";
inline constexpr char justLaunched[] = "first_open_menu";
inline constexpr char lastIntroVehicle[] = "intro_type_save";
inline constexpr char installTappedOnce[] = "ads_touched_time";
inline constexpr char lastPromotionDay[] = "ads_curr_day_main";
inline constexpr char reviewed[] = "WasReview";

}  // namespace keys

/// Draws a number below `bound` that is neither `excluded` nor the one stored under `key`, and stores it
/// there.
int drawDifferentFromLast(const std::string& key, int bound, int excluded = -1);

}  // namespace zentaqo
