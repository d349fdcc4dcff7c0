/*
 * Feeds made-up SDL events and times to the input, view and frame clock code, with no window and
 * no waiting. The fixture is itself the sink for the input: each event goes through SdlInput, and
 * what comes back is written to a log in order, so the tests compare both the reports and their
 * sequence. The view and clock tests call their functions directly with sizes and times.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/desktop_view.h"
#include "platform/frame_clock.h"
#include "platform/sdl_input.h"

namespace zentaqo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A view of 2000 by 1000 in a window of 200 by 200, so with bars of 50 pixels above and below.
class Input : public testing::Test, private InputSink {
protected:
    // One pixel is 10 units of the view, and y is turned over: the point (20, 60) becomes x = 200
    // and y = (150 - 60) * 10 = 900.
    void send(SDL_Event event) { input.handle(event, {200, 200}, *this); }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
    }
    void key(Uint32 type, SDL_Keycode code) { send({.key = {.type = type, .keysym = {.sym = code}}}); }
    void window(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    SdlInput input{{2000, 1000}};
    std::vector<std::string> log;

private:
    void note(const char* what, TouchId id, Vec2 at) {
        log.push_back(fmt::format("{} {} at {:.0f},{:.0f}", id, what, at.x, at.y));
    }
    void touchBegan(TouchId id, Vec2 at) override { note("began", id, at); }
    void touchMoved(TouchId id, Vec2 at) override { note("moved", id, at); }
    void touchEnded(TouchId id, Vec2 at) override { note("ended", id, at); }
    // A cancelled touch has no place, so it would be logged at 0,0.
    void touchCancelled(TouchId id) override { note("cancelled", id, {}); }
    void keyReleased(Key key) override { log.push_back(fmt::format("key {}", int(key))); }
    void focusLost() override { log.emplace_back("focus lost"); }
    void enterBackground() override { log.emplace_back("background"); }
    void enterForeground() override { log.emplace_back("foreground"); }
};

TEST_F(Input, TheLeftButtonIsOneFingerThatIsHeldAtTheViewsEdge) {
    motion(10, 60);
    button(SDL_MOUSEBUTTONDOWN, 20, 60);
    button(SDL_MOUSEBUTTONDOWN, 20, 60, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 20, 60, SDL_BUTTON_RIGHT);
    motion(100, 10);
    button(SDL_MOUSEBUTTONUP, -40, 900);
    motion(10, 60);
    // Moves without the button held and the right button leave no trace. The point (100, 10) lies
    // in the upper bar and is held at y = 1000; the release outside the window is held at 0,0.
    EXPECT_THAT(log, ElementsAre("-1 began at 200,900", "-1 moved at 1000,1000", "-1 ended at 0,0"));
}

TEST_F(Input, FingersKeepTheirIdsAndNoneIsReportedTwice) {
    finger(SDL_FINGERDOWN, 4, 0.1f, 0.3f);
    // SDL can turn a finger into a mouse and a mouse into a finger. Both copies carry a special
    // device id and are dropped, or one touch would be reported twice.
    button(SDL_MOUSEBUTTONDOWN, 20, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.1f, 0.3f, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 4, 0.2f, 0.3f);
    finger(SDL_FINGERUP, 5, 0.5f, 1);
    // Fingers come as fractions of the window: 0.1 and 0.3 of 200 pixels are 20 and 60, thus
    // 200,900.
    EXPECT_THAT(log, ElementsAre("4 began at 200,900", "5 began at 1000,500", "4 moved at 400,900",
                                 "5 ended at 1000,0"));
}

TEST_F(Input, OnlyTheReleaseOfABackKeyIsReported) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_SPACE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
    }
    // Escape and the Android back key are the same key here, backspace is another, and space is
    // none.
    EXPECT_THAT(log, ElementsAre("key 6", "key 7", "key 6"));
}

TEST_F(Input, LosingFocusEndsTheDragAndMinimisingIsTheBackground) {
    // Being shown without having been in the background is not a return to the foreground.
    window(SDL_WINDOWEVENT_SHOWN);
    button(SDL_MOUSEBUTTONDOWN, 20, 60);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    motion(30, 60);
    button(SDL_MOUSEBUTTONUP, 30, 60);
    for (const Uint8 what : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
                             SDL_WINDOWEVENT_RESTORED}) {
        window(what);
    }
    // After the loss of focus, the move and the release belong to no touch. Hiding and minimising
    // count as one step into the background, and the two events after them as one step back.
    EXPECT_THAT(log, ElementsAre("-1 began at 200,900", "focus lost", "background", "foreground"));
}

TEST(DesktopView, FollowsTheWindowsShapeBetweenFourToThreeAndTwentyOneToNine) {
    // The height is always 1080. A window of 600 by 900 would need a width of 720 and is held at
    // 1440; 5120 by 1440 would need 3840 and is held at 2520.
    const int cases[][3] = {{1280, 720, 1920}, {1600, 720, 2400}, {600, 900, 1440}, {5120, 1440, 2520}};
    for (const auto& [width, height, viewWidth] : cases) {
        EXPECT_EQ(desktopView(width, height).visibleSize, (Size{float(viewWidth), 1080}))
            << width << "x" << height;
    }
    // 1366 by 768 is not exactly 16 to 9, yet rounding must not leave a thin bar at an edge.
    EXPECT_EQ(letterbox(desktopView(1366, 768).visibleSize, {1366, 768}), (Rect{0, 0, 1366, 768}));
}

TEST(FrameClock, KeepsSixtyFramesASecondAlthoughSleepsOvershoot) {
    const FrameClock::Time start;
    FrameClock clock(1 / 60.0, start);
    float gameTime = clock.beginFrame(start);
    for (int frame = 0; frame < 60; ++frame) gameTime += clock.beginFrame(clock.nextFrameDue() + 2ms);
    // Due times follow the schedule and not the late wake-ups, so only the last 2 ms remain: 60 /
    // 60 + 0.002. Otherwise the delays would add up to 0.12 s.
    EXPECT_NEAR(gameTime, 1.002, 0.001);
}

TEST(FrameClock, NeitherJumpsNorRacesAfterAStall) {
    const FrameClock::Time start;
    FrameClock clock(1 / 60.0, start);
    EXPECT_LE(clock.beginFrame(start + 5s), 0.1f);
    // The next frame is due a whole frame after the stall, so missed frames are not made up for in
    // a rush.
    EXPECT_GT(clock.nextFrameDue(), start + 5s + 16ms);
    clock.restart(start + 1h);
    // A restart makes the time away count for nothing, so the next frame lasts 0 s and not an
    // hour.
    EXPECT_EQ(clock.beginFrame(start + 1h), 0);
}

}  // namespace
}  // namespace zentaqo
