// Paces the frame loop and measures game time. It is told the time, and does no waiting itself.
#pragma once

#include <chrono>

namespace zentaqo {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// However long the machine stalls, the game moves on by no more than this many seconds.
    static constexpr float longestStep = 0.1f;

    FrameClock(double frameInterval, Time now);

    /// Begins a frame, and answers the seconds of game time that it covers.
    float beginFrame(Time now);
    /// Forgets the time since the last frame.
    void restart(Time now) { lastFrame = due = now; }
    Time nextFrameDue() const { return due; }

private:
    Time::duration interval;
    Time lastFrame;
    Time due;
};

}  // namespace zentaqo
