// `autoplay damage`: finds the files that each screen reads, and tries the screen with one of them at a time
// missing or cut short. It need not be playable then, but it must run on, and the back key must lead out.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace zentaqo {

class PictureStore;

struct Visit {
    std::string screen;  ///< the scene's name
    unsigned seed = 0;   ///< also picks the language
    PictureStore* pictures = nullptr;
};

enum class Damage { Missing, Truncated };

/// A sprite's picture has a part in the layout; another may merely have been loaded in case.
enum class Use { Shown, Read };

std::map<std::string, Use> filesUsedIn(const Visit& visit);
/// What went wrong: nothing, when the screen bore the damage. The baked assets are not touched.
std::string tryDamage(const Visit& visit, const std::string& file, Damage damage);

struct DamageCommand {
    std::string only;              ///< how the paths to try begin
    std::size_t screensAFile = 2;  ///< for a file that more of them read
    int jobs = 4;

    /// Whether every trial was good. Each has a process of its own, so a crash or a hang ends only that one.
    bool run() const;
};

}  // namespace zentaqo
