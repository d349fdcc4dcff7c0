// Draws and times every frame of a playroom. All times are milliseconds.
#pragma once

#include <ctime>
#include <vector>

#include "autoplay/playroom.h"
#include "platform/window.h"

namespace zentaqo {

struct FrameTime {
    double own;    ///< input, update and draw list
    double whole;  ///< that, and the drawing until its last pixel is done
    bool createsScene;
    bool fades;
};

class FrameTimer {
public:
    /// With `cpuTime`, our own work is the main thread's processor time and a whole frame that of all
    /// threads.
    FrameTimer(Playroom& room, Window& window, bool cpuTime);

    /// The frames since the last call.
    std::vector<FrameTime> takeFrames() { return std::exchange(frames, {}); }
    /// The mean of frames that draw nothing but one background, blended.
    double measureFloor();

private:
    void time(const std::function<void()>& work);
    void show(const DrawList& list);

    Playroom& room;
    Window& window;
    clockid_t ownClock;
    clockid_t wholeClock;
    std::vector<FrameTime> frames;
};

}  // namespace zentaqo
