/*
 * Combines motions of one property, samples the result, and keeps only the samples that straight
 * lines cannot replace. sampleTimes picks the moments, sample reads them and marks jumps, and
 * toTimeline stretches each line as far as isStraight allows. The first motion's property decides
 * how all of them combine.
 */
#include "bake/rig/sampling.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zentaqo::bake {
namespace {

constexpr double samplesASecond = 60;
constexpr double instant = 0.001;

bool multiplies(Property property) {
    return property == Property::Scale || property == Property::Opacity;
}

bool looksSame(Point a, Point b, Property property) {
    const double tolerance = multiplies(property) ? 0.001 : 0.08;
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Starts from the value that changes nothing: 1 for products, 0 for sums.
Point valueAt(const std::vector<Motion>& motions, double time) {
    const bool isProduct = multiplies(motions.front().property);
    Point total = isProduct ? Point{1, 1} : Point{};
    for (const Motion& motion : motions) {
        const Point value = motion.valueAt(time);
        total = isProduct ? Point{total.x * value.x, total.y * value.y} : total + value;
    }
    return total;
}

std::set<double> sampleTimes(const std::vector<Motion>& motions, double seconds) {
    std::set<double> times{0, seconds};
    for (const Motion& motion : motions) {
        for (const double time : motion.keyTimes) times.insert(std::clamp(time, 0.0, seconds));
    }
    for (int frame = 1; frame < seconds * samplesASecond; ++frame) {
        const double time = frame / samplesASecond;
        // Skips a frame within 2 ms of a chosen time. The search always finds something, since the
        // end of the animation is in the set.
        if (*times.lower_bound(time - 2 * instant) > time + 2 * instant) times.insert(time);
    }
    return times;
}

Timeline sample(const std::vector<Motion>& motions, double seconds) {
    Timeline samples;
    for (const double time : sampleTimes(motions, seconds)) {
        const Point value = valueAt(motions, time);
        // Looking a nanosecond back reveals a jump at this very time.
        const Point justBefore = valueAt(motions, time - 1e-9);
        // Times closer than 1.5 ms merge, which leaves room for the extra key below.
        if (!samples.empty() && time - samples.back().time < 1.5 * instant) {
            samples.back().value = value;
            continue;
        }
        if (!samples.empty() && !looksSame(justBefore, value, motions.front().property)) {
            // A jump from 0 to 10 at 1 s becomes a held 0 at 0.999 s and a 10 at 1 s, not a slope
            // from the sample before.
            samples.push_back({time - instant, justBefore, true});
        }
        samples.push_back({time, value});
    }
    return samples;
}

// Whether a straight line from the first sample to the last can stand for them all.
bool isStraight(std::span<const Key> samples, Property property) {
    const Key& first = samples.front();
    const Point change = samples.back().value - first.value;
    // Between two keys a bone turns the shorter way round.
    if (property == Property::Rotation && std::abs(change.x) > 120) return false;
    // A held key may only end a stretch, so each one survives as a key.
    return std::ranges::all_of(samples.first(samples.size() - 1), [&](const Key& key) {
        const double progress = (key.time - first.time) / (samples.back().time - first.time);
        return !key.holds && looksSame(key.value, first.value + change * progress, property);
    });
}

}  // namespace

Timeline toTimeline(const std::vector<Motion>& motions, double seconds) {
    if (motions.empty()) return {};
    const Timeline samples = sample(motions, seconds);
    Timeline keys{samples.front()};
    size_t start = 0;
    // Two neighbours always make a line, so the test starts with three. Evenly spaced positions 0,
    // 1, 2, 1, 0 fail at the fourth, which keeps 2 and leaves the keys 0, 2, 0.
    for (size_t end = 2; end < samples.size(); ++end) {
        if (isStraight(std::span(samples).subspan(start, end - start + 1), motions.front().property))
            continue;
        start = end - 1;
        keys.push_back(samples[start]);
    }
    keys.push_back(samples.back());
    return keys;
}

}  // namespace zentaqo::bake
