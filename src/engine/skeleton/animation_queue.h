// Plays animations on a pose, one after the other.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/skeleton/pose.h"

namespace zentaqo::rigging {

class AnimationQueue {
public:
    struct Entry {
        const Animation* animation = nullptr;
        bool looping = false;
    };
    /// May play or enqueue. Answering false drops the rest of the time step.
    using OnCompletion = std::function<bool(Entry)>;

    explicit AnimationQueue(Pose& pose) : pose(pose) {}

    /// Replaces what plays and what waits.
    void play(Entry entry);
    void enqueue(Entry entry);
    /// What plays or holds its last pose; none before the first.
    const Animation* animation() const { return current.animation; }

    void advance(float seconds, const OnCompletion& onCompletion);

private:
    void start(Entry entry);
    void startNext();

    Pose& pose;
    Entry current;
    std::vector<Entry> waiting;
    float time = 0;
    bool playing = false;
    unsigned starts = 0;  ///< tells whether a listener has replaced the entry
};

}  // namespace zentaqo::rigging
