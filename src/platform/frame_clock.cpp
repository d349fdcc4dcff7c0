#include "platform/frame_clock.h"

#include <algorithm>

namespace zentaqo {

FrameClock::FrameClock(double frameInterval, Time now)
    : interval(std::chrono::round<Time::duration>(std::chrono::duration<double>(frameInterval))),
      lastFrame(now),
      due(now) {}

float FrameClock::beginFrame(Time now) {
    const std::chrono::duration<float> elapsed = now - lastFrame;
    lastFrame = now;
    // Counting from the last deadline keeps the rate although every sleep overshoots; lost frames stay lost.
    due = (now - due < interval ? due : now) + interval;
    return std::min(elapsed.count(), longestStep);
}

}  // namespace zentaqo
