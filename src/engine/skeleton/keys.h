// Values that change over an animation's time, and the curves that lead from one key to the next.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace zentaqo::rigging {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Vec2 firstHandle;  ///< of a Bezier from (0, 0) to (1, 1), with time along x
    Vec2 secondHandle;

    /// How far the value has come when this fraction of the time to the next key has passed.
    float progress(float fraction) const;
};

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Curve curve;
};

/// In order of time.
template <class T>
using Keys = std::vector<Keyframe<T>>;

template <class T>
struct Between {
    const T& from;
    const T& to;
    float progress;
};

/// Nothing before the first key; the last key's value holds for ever.
template <class T>
std::optional<Between<T>> sample(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return std::nullopt;
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end()) return Between<T>{last.value, last.value, 0};
    const float fraction = (time - last.time) / (next->time - last.time);
    return Between<T>{last.value, next->value, last.curve.progress(fraction)};
}

}  // namespace zentaqo::rigging
