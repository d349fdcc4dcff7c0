/*
 * Turns the share of time passed between two keys into the share of the change in value. A
 * Bezier's x is time, so its parameter is first solved from x, and y is then read at that
 * parameter.
 */
#include "engine/skeleton/keys.h"

#include <cmath>

namespace zentaqo::rigging {
namespace {

/// One coordinate of a Bezier from 0 to 1.
struct Cubic {
    float first;
    float second;

    float at(float t) const { return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t; }
    float slope(float t) const {
        return 3 * ((1 - t) * (1 - t) * first + 2 * (1 - t) * t * (second - first) + t * t * (1 - second));
    }

    /// Newton's method, falling back on halving where the curve is too flat for it.
    float solve(float value) const {
        constexpr int mostSteps = 20;
        constexpr float tolerance = 1e-5f;
        float low = 0;
        float high = 1;
        float t = value;
        for (int step = 0; step < mostSteps; ++step) {
            const float error = at(t) - value;
            if (std::abs(error) < tolerance) break;
            (error > 0 ? high : low) = t;
            const float steepness = slope(t);
            // With handles 0 and 1 and a value of 0.1, the first error is -0.072 and the slope
            // 0.54, so t moves from 0.1 to about 0.233. A flat curve offers low, which fails the
            // next test and so halves the bracket.
            const float guess = steepness > tolerance ? t - error / steepness : low;
            t = guess > low && guess < high ? guess : (low + high) / 2;
        }
        return t;
    }
};

}  // namespace

float Curve::progress(float fraction) const {
    if (kind == Kind::Linear) return fraction;
    if (kind == Kind::Stepped) return 0;
    const float t = Cubic{firstHandle.x, secondHandle.x}.solve(fraction);
    return Cubic{firstHandle.y, secondHandle.y}.at(t);
}

}  // namespace zentaqo::rigging
