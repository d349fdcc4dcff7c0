// Turns SDL's events into the engine's touches, keys and comings and goings.
#pragma once

#include <SDL_events.h>

#include "engine/input.h"

namespace zentaqo {

class SdlInput {
public:
    explicit SdlInput(Size view) : view(view) {}

    /// `window` is the window's size in the units of mouse events.
    void handle(const SDL_Event& event, Size window, InputSink& sink);

    bool isInBackground() const { return inBackground; }

private:
    void handleMouse(const SDL_Event& event, Size window, InputSink& sink);
    void handleFinger(const SDL_TouchFingerEvent& finger, Size window, InputSink& sink) const;
    void handleWindow(const SDL_WindowEvent& event, InputSink& sink);
    void setInBackground(bool hidden, InputSink& sink);
    /// From the window's top left corner into the view, held at its edge.
    Vec2 toView(Vec2 point, Size window) const;

    Size view;
    bool mouseIsDown = false;
    bool inBackground = false;
};

}  // namespace zentaqo
