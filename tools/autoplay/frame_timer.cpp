/*
 * Takes over the running of a room's frames, so that each one is updated, drawn to the window and
 * timed. Two nested stopwatches split the time: one stops when the draw list is built, the other
 * after the drawing. Results pile up until they are taken.
 */
#include "autoplay/frame_timer.h"

#include <thread>

#include "engine/sprite.h"

namespace zentaqo {
namespace {

class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock) : clock(clock), start(now()) {}
    double elapsed() const { return now() - start; }

private:
    double now() const {
        timespec time{};
        clock_gettime(clock, &time);
        // Milliseconds: 2 s and 500,000,000 ns give 2500.
        return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
    }

    clockid_t clock;
    double start;
};

}  // namespace

FrameTimer::FrameTimer(Playroom& room, Window& window, bool cpuTime)
    : room(room),
      window(window),
      ownClock(cpuTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC),
      wholeClock(cpuTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC) {
    // The room keeps a pointer to this timer, so the timer must stay in place while the room runs
    // frames.
    room.runFrame = [this](const auto& work) { time(work); };
}

// Frames follow one another at once, except while pictures load: then they keep the game's pace, so that the
// loader has just the time that it has in the game.
void FrameTimer::time(const std::function<void()>& work) {
    Engine& engine = room.engine;
    const auto nextDue = std::chrono::steady_clock::now() + std::chrono::duration<double>(room.frameSeconds);
    const Scene* sceneBefore = engine.scene();

    const Stopwatch whole(wholeClock);
    const Stopwatch own(ownClock);
    work();
    const DrawList& list = engine.buildDrawList();
    // Read before drawing, which belongs to the whole frame only.
    const double ownTime = own.elapsed();
    show(list);
    frames.push_back({ownTime, whole.elapsed(), engine.scene() != sceneBefore, engine.isFading()});

    // Comes after both readings, so the sleep is in neither time.
    if (engine.assets().isLoading()) std::this_thread::sleep_until(nextDue);
}

void FrameTimer::show(const DrawList& list) {
    window.renderer().draw(list);
    window.finish();
}

double FrameTimer::measureFloor() {
    constexpr int warmUpFrames = 10;
    constexpr int timedFrames = 200;
    const Size view = window.view().visibleSize;
    const auto texture = std::make_shared<Texture>(
        window.renderer(), PreparedImage(room.engine.assets().image("res/bg/bg_1.png").value_or(Image{})),
        "");
    // Stretches the texture over the view: 640 wide in a view of 1280 gives a scale of 2.
    const Transform fill{{view.width / texture->size().width, 0}, {0, view.height / texture->size().height}};
    DrawList list;
    list.reset(view);
    list.addQuad(texture->gpu(), Blend::Normal, frameCorners(SpriteFrame::of(texture), fill, white));

    // Untimed, and through `show` alone, so these frames never enter `frames`.
    for (int i = 0; i < warmUpFrames; ++i) show(list);
    const Stopwatch watch(wholeClock);
    for (int i = 0; i < timedFrames; ++i) show(list);
    return watch.elapsed() / timedFrames;
}

}  // namespace zentaqo
