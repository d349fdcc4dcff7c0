/*
 * Opens SDL's video driver, a window and an OpenGL ES 2 context, then passes drawing and input
 * through them. `Parts` builds these in the order of its members, because each needs the one
 * before, and releases them in reverse. A step that fails on the way throws std::runtime_error. In
 * each frame the caller draws, calls `present` and then `pumpEvents`, which also hands the
 * renderer the current drawable size.
 */
#include "platform/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "platform/desktop_view.h"
#include "platform/gl_renderer.h"
#include "platform/muted_stderr.h"
#include "platform/owned.h"
#include "platform/sdl_input.h"

namespace zentaqo {
namespace {

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using GlContext = Owned<void, SDL_GL_DeleteContext>;

// Call it straight after the SDL call that failed, since SDL keeps only its latest error text.
[[noreturn]] void failWithoutGl() {
    throw std::runtime_error(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
}

class VideoDriver {
public:
    explicit VideoDriver(bool offscreen) {
        const MutedStderr muted;
        // The override priority beats a driver named in the environment, which would win over a
        // normal hint.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Worked out before the hint is reset, because the text behind `named` belongs to SDL.
        const bool chosenBySdl = !named || !*named;
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // A driver that was asked for by name may show nothing; one that SDL fell back to by
        // itself may not.
        if (started && !(chosenBySdl && showsNothing(SDL_GetCurrentVideoDriver()))) return;
        // A constructor that throws never reaches the destructor, so the subsystem is given back
        // here.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display was found: start the game from a desktop");
    }
    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;

private:
    // Without a display SDL falls back to one of these, and the game would run unseen.
    static bool showsNothing(std::string_view driver) {
        return driver == "offscreen" || driver == "dummy" || driver == "evdev";
    }
};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void requestContext(const ContextAttributes& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, context.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.samples);
}

SdlWindow openWindow(const ViewRequest& request, WindowOptions options) {
    const MutedStderr muted;
    requestContext(request.context);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The view is settled before a window manager has had its say, so ask for the final size at once.
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // If the desktop's mode cannot be read, the window opens unfullscreened at the size in the
        // options.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        options.width = desktop.w;
        options.height = desktop.h;
    }
    SdlWindow window(SDL_CreateWindow(request.name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
    if (!window) failWithoutGl();
    return window;
}

GlContext openContext(SDL_Window* window) {
    const MutedStderr muted;
    GlContext context(SDL_GL_CreateContext(window));
    if (!context) failWithoutGl();
    SDL_GL_SetSwapInterval(1);
    return context;
}

// Takes either of SDL's size queries: window units for input and the view, pixels for drawing.
Size measure(SDL_Window* window, void (*ask)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

View viewOf(SDL_Window* window) {
    const Size size = measure(window, SDL_GetWindowSize);
    return desktopView(static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace

// `renderer` is missing from the initialiser list but is still built after `context`, so a current
// context exists by then. Moving a member changes both the building and the release order.
struct Window::Parts {
    Parts(const ViewRequest& request, const WindowOptions& options)
        : driver(options.offscreen),
          window(openWindow(request, options)),
          context(openContext(window.get())),
          view(viewOf(window.get())),
          input(view.visibleSize) {
        followSize();
    }

    // On a high density display the drawable is larger than the window: 1280 by 720 units may be
    // 2560 by 1440 pixels.
    void followSize() { renderer.setSurface(measure(window.get(), SDL_GL_GetDrawableSize)); }

    VideoDriver driver;
    SdlWindow window;
    GlContext context;
    GlRenderer renderer;
    View view;
    SdlInput input;
};

Window::Window(const ViewRequest& request, const WindowOptions& options)
    : parts(std::make_unique<Parts>(request, options)) {}

// Defined here because unique_ptr can delete `Parts` only where the type is complete.
Window::~Window() = default;

View Window::view() const {
    return parts->view;
}

Renderer& Window::renderer() {
    return parts->renderer;
}

void Window::setIcon(Image icon) {
    // The surface borrows the icon's pixels, so `icon` has to outlive it. A row is 4 bytes a
    // pixel: 64 pixels make 256 bytes.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(parts->window.get(), surface.get());
}

Image Window::readPixels() {
    return parts->renderer.readPixels();
}

void Window::finish() {
    glFinish();
}

void Window::present() {
    SDL_GL_SwapWindow(parts->window.get());
}

bool Window::pumpEvents(InputSink& sink) {
    bool slept = false;
    SDL_Event event;
    // In the background this blocks until an event comes; otherwise it empties the queue and goes
    // on. Closing ends the loop in both states.
    while (open && (parts->input.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
        if (event.type == SDL_QUIT) close();
        parts->input.handle(event, measure(parts->window.get(), SDL_GetWindowSize), sink);
        slept = slept || parts->input.isInBackground();
    }
    // Done after the queue is handled, so the next frame is drawn at the new size.
    parts->followSize();
    return slept;
}

}  // namespace zentaqo
