/*
 * Shapes raw 32-bit draws from the engine's services into ranges, chances and sets of distinct
 * numbers.
 */
#include "engine/random.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"

namespace zentaqo {
namespace {

std::uint32_t draw() {
    return Engine::current().services().random();
}

}  // namespace

int randomBelow(int bound) {
    return bound > 0 ? static_cast<int>(draw() % static_cast<std::uint32_t>(bound)) : 0;
}

float randomWholeBelow(float bound) {
    // The cap keeps the conversion to int in range; 7.9 gives 0 to 6.
    return bound >= 1 ? static_cast<float>(randomBelow(static_cast<int>(std::min(bound, 1e9f)))) : 0;
}

bool oneIn(int cases) {
    // Also true for 0 or fewer cases, where `randomBelow` gives 0.
    return randomBelow(cases) == 0;
}

float randomSigned() {
    return static_cast<float>(draw() / double{UINT32_MAX} * 2 - 1);
}

std::vector<int> randomDistinct(int count, int bound) {
    std::vector<int> drawn;
    // Repeats are drawn again, so without the limit to `bound` a larger `count` would never
    // finish.
    while (std::ssize(drawn) < std::min(count, bound)) {
        const int next = randomBelow(bound);
        if (std::ranges::find(drawn, next) == drawn.end()) drawn.push_back(next);
    }
    return drawn;
}

}  // namespace zentaqo
