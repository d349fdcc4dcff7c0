// The game's window: its view, its renderer and its input. There is one at a time.
#pragma once

#include <memory>

#include "engine/input.h"
#include "engine/services.h"

namespace zentaqo {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< draws into memory, and needs no display
};

class Window {
public:
    /// Throws std::runtime_error, with a line for the user, when there is no display or no OpenGL.
    Window(const ViewRequest& request, const WindowOptions& options);
    ~Window();

    /// Settled at launch; a window that changes later shows it scaled, between bars.
    View view() const;
    Renderer& renderer();
    /// The image has straight alpha.
    void setIcon(Image icon);

    /// What has been drawn and not yet presented, bars included.
    Image readPixels();
    /// Waits until everything is drawn.
    void finish();
    void present();

    /// Reports what has happened since the last call. While the window is minimised it sleeps, and it answers
    /// whether it did.
    bool pumpEvents(InputSink& sink);
    void close() { open = false; }
    /// Until `close` is called or the user closes it.
    bool isOpen() const { return open; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    bool open = true;
};

}  // namespace zentaqo
