// Random choices, drawn from the engine's 32-bit source.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace zentaqo {

/// 0 to `bound` - 1; 0 when there is nothing to choose from.
int randomBelow(int bound);
/// A whole number below the whole part of `bound`, for positions.
float randomWholeBelow(float bound);
bool oneIn(int cases);
/// Anywhere from -1 to 1.
float randomSigned();
/// `count` different numbers below `bound`, in the order drawn.
std::vector<int> randomDistinct(int count, int bound);

/// `choices` must not be empty.
const auto& randomOf(const auto& choices) {
    return choices[randomBelow(static_cast<int>(std::size(choices)))];
}

void shuffle(auto& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[randomBelow(count)]);
}

}  // namespace zentaqo
