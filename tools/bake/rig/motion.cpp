/*
 * Turns one line of an animation into a function from time to value, with the times of its keys.
 * readMotion chooses by verb: keyed reads keys from the arguments, blink makes its own, and
 * repeating builds an endless wave. The first two end in throughKeys, which eases from key to key.
 * Angles change sign on the way in, since scripts count clockwise and the skeleton anticlockwise.
 */
#include "bake/rig/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentaqo::bake {
namespace {

using std::numbers::pi;
using Easing = double (*)(double);

// Each takes the share of time passed between two keys and gives the share of the way covered. A
// quarter of the way through, "in" gives 0.0625 and "out" 0.4375. "step" stays at 0, so the old
// value lasts until the next key's own time.
const std::map<std::string, Easing> easings{
    {"ease", [](double t) { return (1 - std::cos(pi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"step", [](double) { return 0.0; }},
};

struct EasedKey {
    double time;
    Point value;
    // Shapes the stretch that ends at this key, so the first key's is not used.
    Easing arrival;
};

// Takes seconds or a share of the length: "25%" of 2 s is 0.5. Both ends of the animation are
// allowed.
double readTime(const std::string& text, double seconds) {
    const double time =
        text.ends_with('%') ? number(text.substr(0, text.size() - 1)) / 100 * seconds : number(text);
    if (time < 0 || time > seconds) fail("the time {} is outside the animation's {} s", text, seconds);
    return time;
}

// The value stays text, since its form depends on the property, and for readImageKeys it is an
// image's name.
std::pair<double, std::string> readKey(const std::string& text, double seconds) {
    const std::vector<std::string> halves = split(text, ':');
    if (halves.size() != 2) fail("\"{}\" is not time:value", text);
    return {readTime(halves[0], seconds), halves[1]};
}

// A scale or opacity may be one number for both axes: "2" gives {2, 2}, and "2,1" gives {2, 1}. A
// position needs both numbers.
Point readValue(const std::string& text, Property property) {
    if (property == Property::Rotation) return {-number(text), 0};
    if (property != Property::Position && text.find(',') == std::string::npos)
        return {number(text), number(text)};
    const std::vector<double> pair = numbers(text, 2);
    return {pair[0], pair[1]};
}

// Needs at least one key, in order of time. The function keeps its own copy of the keys, because
// it outlives the caller's list.
Motion throughKeys(Property property, const std::vector<EasedKey>& keys) {
    Motion motion{property, [keys](double time) {
                      // Finds the first key after the time, so of two keys at one moment the later
                      // counts from that moment on. It also keeps the divisor below above 0.
                      const auto next = std::ranges::upper_bound(keys, time, {}, &EasedKey::time);
                      if (next == keys.begin()) return keys.front().value;
                      const EasedKey& last = *(next - 1);
                      if (next == keys.end()) return last.value;
                      const double progress = (time - last.time) / (next->time - last.time);
                      return last.value + (next->value - last.value) * next->arrival(progress);
                  }};
    for (const EasedKey& key : keys) motion.keyTimes.push_back(key.time);
    return motion;
}

// An easing's name holds for the keys after it until another name comes. In "0:0 linear 1:10 in
// 2:0" the first second runs evenly and the next one starts slowly.
Motion keyed(Property property, const Direction& direction, double seconds) {
    std::vector<EasedKey> keys;
    Easing easing = easings.at("ease");
    for (const std::string& argument : direction.arguments) {
        if (easings.contains(argument)) {
            easing = easings.at(argument);
            continue;
        }
        const auto [time, value] = readKey(argument, seconds);
        // Equal times pass, and make the value jump.
        if (!keys.empty() && time < keys.back().time)
            fail("\"{}\" is earlier than the key before it", argument);
        keys.push_back({time, readValue(value, property), easing});
    }
    if (keys.empty()) fail("`{}` needs keys", direction.verb);
    return throughKeys(property, keys);
}

// The arguments of a shared motion: an amount, and options such as `times=2`.
struct Options {
    std::string amount;
    double times = 1;
    double phase = 0;
    std::string at = "50%";
};

Options readOptions(const Direction& direction) {
    Options options;
    for (const std::string& argument : direction.arguments) {
        const std::vector<std::string> halves = split(argument, '=');
        // Only the first argument without "=" can be the amount. Options left out keep their
        // defaults.
        if (halves.size() == 1 && options.amount.empty()) {
            options.amount = argument;
        } else if (halves[0] == "times") {
            options.times = number(halves.back());
        } else if (halves[0] == "phase") {
            options.phase = number(halves.back());
        } else if (halves[0] == "at") {
            options.at = halves.back();
        } else {
            fail("`{}` does not take \"{}\"", direction.verb, argument);
        }
    }
    return options;
}

Motion blink(const Options& options, double seconds) {
    constexpr double closing = 0.07;
    constexpr double opening = 0.11;
    const Easing ease = easings.at("ease");
    std::vector<EasedKey> keys;
    for (const std::string& moment : split(options.at, ',')) {
        // A late blink is moved forward so that its 0.18 s fit: in 2 s, "100%" starts at 1.82.
        const double start = std::min(readTime(moment, seconds), seconds - closing - opening);
        keys.push_back({start, {1, 1}, ease});
        keys.push_back({start + closing, {1, 0.1}, ease});
        keys.push_back({start + closing + opening, {1, 1}, ease});
    }
    // The moments may be given in any order, but throughKeys needs them sorted.
    std::ranges::sort(keys, {}, &EasedKey::time);
    return throughKeys(Property::Scale, keys);
}

// Makes motions without key times, as their waves have no corners. A whole number of times ends a
// wave where it began, so the animation can loop.
Motion repeating(const std::string& verb, const Options& options, double seconds) {
    // Counts rounds: with times=2 in 3 s, 0.75 s is half a round. There toAndFro is back at 0 and
    // outAndBack is at its full 1.
    const auto cycles = [=](double time) { return options.times * time / seconds + options.phase; };
    const auto toAndFro = [=](double time) { return std::sin(2 * pi * cycles(time)); };
    const auto outAndBack = [=](double time) { return (1 - std::cos(2 * pi * cycles(time))) / 2; };
    const auto scaled = [](Property property, Point rest, Point reach, const auto& wave) {
        return Motion{property, [=](double time) { return rest + reach * wave(time); }};
    };
    const std::string& amount = options.amount;
    if (verb == "bob") return scaled(Property::Position, {}, {0, number(amount)}, outAndBack);
    if (verb == "sway") return scaled(Property::Position, {}, {number(amount), 0}, toAndFro);
    if (verb == "swing") return scaled(Property::Rotation, {}, {-number(amount), 0}, toAndFro);
    // Uses the count of rounds itself as the wave, so the angle grows steadily: 360 with times=1
    // is one full turn.
    if (verb == "spin") return scaled(Property::Rotation, {}, {-number(amount), 0}, cycles);
    // The amount is added to a scale of 1, so 0.2 swells to 1.2.
    if (verb == "pulse")
        return scaled(Property::Scale, {1, 1}, readValue(amount, Property::Scale), outAndBack);
    // Any verb that readMotion does not know ends up here.
    fail("\"{}\" is not a motion", verb);
}

}  // namespace

Motion readMotion(const Direction& direction, double seconds) {
    if (direction.verb == "rotate") return keyed(Property::Rotation, direction, seconds);
    if (direction.verb == "move") return keyed(Property::Position, direction, seconds);
    if (direction.verb == "scale") return keyed(Property::Scale, direction, seconds);
    if (direction.verb == "fade") return keyed(Property::Opacity, direction, seconds);
    if (direction.verb == "blink") return blink(readOptions(direction), seconds);
    return repeating(direction.verb, readOptions(direction), seconds);
}

// Names of easings are skipped, since images switch at once. The map sorts the keys, and of two at
// the same time the first stays.
std::map<double, std::string> readImageKeys(const Direction& direction, double seconds) {
    std::map<double, std::string> keys;
    for (const std::string& argument : direction.arguments) {
        if (!easings.contains(argument)) keys.insert(readKey(argument, seconds));
    }
    return keys;
}

}  // namespace zentaqo::bake
