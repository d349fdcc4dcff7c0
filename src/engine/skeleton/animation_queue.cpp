/*
 * Plays animations on a pose one after another. `advance` moves the time on, reports each
 * completion and carries the remaining time into whatever plays next. The callback may itself call
 * `play` or `enqueue`, which `starts` makes noticeable.
 */
#include "engine/skeleton/animation_queue.h"

namespace zentaqo::rigging {
namespace {

/// Only a vanishingly short loop comes near this.
constexpr int mostCompletionsInAStep = 1000;

}  // namespace

void AnimationQueue::play(Entry entry) {
    waiting.clear();
    start(entry);
}

void AnimationQueue::enqueue(Entry entry) {
    waiting.push_back(entry);
    if (!playing) startNext();
}

void AnimationQueue::start(Entry entry) {
    if (current.animation) pose.withdraw(*current.animation);
    current = entry;
    time = 0;
    playing = true;
    ++starts;
    pose.apply(*current.animation, time);
}

void AnimationQueue::startNext() {
    start(waiting.front());
    waiting.erase(waiting.begin());
}

void AnimationQueue::advance(float seconds, const OnCompletion& onCompletion) {
    for (int completions = 0; playing && completions < mostCompletionsInAStep; ++completions) {
        // A copy, since the callback may replace `current`.
        const Entry entry = current;
        const float duration = entry.animation->duration;
        if (time + seconds < duration) {
            time += seconds;
            pose.apply(*entry.animation, time);
            return;
        }
        // With a duration of 1, a time of 0.75 and a step of 0.5, the next round begins with 0.25.
        seconds = std::max(0.f, time + seconds - duration);
        pose.apply(*entry.animation, duration);
        time = 0;
        // Settled before the callback, so that an `enqueue` from there starts at once after an
        // animation that does not loop.
        playing = entry.looping;

        const unsigned startsBefore = starts;
        const bool goesOn = onCompletion(entry);
        // A waiting entry ends even a loop at its next completion, unless the callback has started
        // something itself.
        if (starts == startsBefore && !waiting.empty()) startNext();
        // A loop without length would use up no time and complete again and again within this
        // step.
        const bool repeatsAnInstant = duration == 0 && current.animation == entry.animation;
        if (!goesOn || repeatsAnInstant) return;
    }
}

}  // namespace zentaqo::rigging
