/*
 * Sorts SDL's events into touches, key releases and changes of focus or visibility, and passes
 * them to the sink. The left mouse button acts as one more finger, while real fingers keep SDL's
 * ids; both go through toView. Two flags last from event to event: whether the mouse is held and
 * whether the window is in the background.
 */
#include "platform/sdl_input.h"

#include <algorithm>

#include "platform/desktop_view.h"

namespace zentaqo {
namespace {

constexpr TouchId mouseFinger = -1;

// Only releases count, so a key held down does not repeat.
void handleKeyUp(SDL_Keycode key, InputSink& sink) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) sink.keyReleased(Key::Back);
    if (key == SDLK_BACKSPACE) sink.keyReleased(Key::Backspace);
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, Size window, InputSink& sink) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event, window, sink);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return handleFinger(event.tfinger, window, sink);
        case SDL_KEYUP:
            return handleKeyUp(event.key.keysym.sym, sink);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window, sink);
        default:
            return;
    }
}

// SDL repeats the first finger as a mouse of its own, which is left out here.
void SdlInput::handleMouse(const SDL_Event& event, Size window, InputSink& sink) {
    const auto at = [&](int x, int y) {
        return toView({static_cast<float>(x), static_cast<float>(y)}, window);
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (mouseIsDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            sink.touchMoved(mouseFinger, at(event.motion.x, event.motion.y));
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // A release whose press was left out or forgotten finds mouseIsDown already false and is
    // dropped, so touchEnded for the mouse comes only after a touchBegan.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || pressed == mouseIsDown)
        return;
    mouseIsDown = pressed;
    if (pressed) {
        sink.touchBegan(mouseFinger, at(button.x, button.y));
    } else {
        sink.touchEnded(mouseFinger, at(button.x, button.y));
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& finger, Size window, InputSink& sink) const {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
    const Vec2 location = toView(window.at(finger.x, finger.y), window);
    if (finger.type == SDL_FINGERDOWN) sink.touchBegan(finger.fingerId, location);
    if (finger.type == SDL_FINGERMOTION) sink.touchMoved(finger.fingerId, location);
    if (finger.type == SDL_FINGERUP) sink.touchEnded(finger.fingerId, location);
}

void SdlInput::handleWindow(const SDL_WindowEvent& event, InputSink& sink) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's later release must not reach the sink as the end of a touch.
            mouseIsDown = false;
            return sink.focusLost();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return setInBackground(true, sink);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setInBackground(false, sink);
        default:
            return;
    }
}

void SdlInput::setInBackground(bool hidden, InputSink& sink) {
    // Several window events can tell of the same change, such as MINIMIZED and HIDDEN; the sink
    // hears of it once.
    if (hidden == inBackground) return;
    inBackground = hidden;
    mouseIsDown = false;
    hidden ? sink.enterBackground() : sink.enterForeground();
}

Vec2 SdlInput::toView(Vec2 point, Size window) const {
    // SDL counts y from the top, the area from the bottom. In a window 800 high with an area 600
    // high at y 100, a point at 100 gives (800 - 100 - 100) / 600 = 1, the area's top, and one at
    // 700 gives 0. Points outside the area are held at its nearest edge.
    const Rect area = letterbox(view, window);
    return view.at(std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f),
                   std::clamp((window.height - point.y - area.y) / area.height, 0.0f, 1.0f));
}

}  // namespace zentaqo
