/*
 * Reaches the engine's settings store and draws random numbers that do not repeat the previous
 * draw.
 */
#include "app/settings.h"

#include "engine/engine.h"
#include "engine/random.h"

namespace zentaqo {

Settings& settings() {
    return Engine::current().services().settings;
}

// With nothing stored, -1 bars no number. The loop ends only if some number is left: with two
// different barred numbers in range, `bound` must be at least 3.
int drawDifferentFromLast(const std::string& key, int bound, int excluded) {
    const int last = settings().getInt(key, -1);
    int drawn = randomBelow(bound);
    while (drawn == last || drawn == excluded) drawn = randomBelow(bound);
    settings().setInt(key, drawn);
    return drawn;
}

}  // namespace zentaqo
