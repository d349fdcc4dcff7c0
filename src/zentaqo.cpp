/*
 * Runs the game from its arguments to its exit status. `zentaqoMain` parses the options, `play`
 * builds the window and the services and launches the application in an engine, and `runFrames`
 * steps, draws and presents until the window closes. An exception derived from std::exception ends
 * as a line on stderr and a failure status.
 */
#include "zentaqo.h"

#include <dlfcn.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/game_application.h"
#include "engine/engine.h"
#include "platform/desktop_host.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/options.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_media.h"
#include "platform/settings_file.h"
#include "platform/window.h"
#include "screens/screens.h"

#ifdef ZENTAQO_JAVA
#include "platform/java_host.h"

namespace {
// Stays null when a plain program loads the library, and `makeHost` then picks the desktop host.
JavaVM* loadingVm = nullptr;
}

// The Java VM calls this when it loads the library, before any other native call can reach it.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    loadingVm = vm;
    return JNI_VERSION_1_6;
}
#endif

namespace zentaqo {
namespace {

std::unique_ptr<Host> makeHost(Window& window) {
#ifdef ZENTAQO_JAVA
    if (loadingVm) return std::make_unique<JavaHost>(*loadingVm);
#endif
    return std::make_unique<DesktopHost>([&window] { window.close(); });
}

std::filesystem::path libraryFolder() {
    Dl_info library{};
    // Any address inside the library would do: dladdr finds the file that holds it.
    dladdr(reinterpret_cast<void*>(&libraryFolder), &library);
    return std::filesystem::canonical(library.dli_fname).parent_path();
}

void runFrames(Engine& engine, Window& window) {
    const auto now = std::chrono::steady_clock::now;
    FrameClock clock(GameApplication::viewRequest.frameInterval, now());
    while (window.isOpen()) {
        engine.step(clock.beginFrame(now()));
        window.renderer().draw(engine.buildDrawList());
        window.present();

        std::this_thread::sleep_until(clock.nextFrameDue());
        const bool wasMinimised = window.pumpEvents(engine);
        // Without the restart the time asleep would count as time to catch up on.
        if (wasMinimised) clock.restart(now());
    }
}

// The engine is declared after the services it uses, so it is destroyed before them. The window
// comes before the host, which may hold a reference to it.
void play(const Options& options) {
    returnFreedPictures();
    Window window(GameApplication::viewRequest, options.window);
    SdlMedia media;
    SdlAudio audio;
    SettingsFile settings(SettingsFile::usualPlace());
    const std::unique_ptr<Host> host = makeHost(window);
    // A missing or unreadable icon is passed over, and the game starts without it.
    if (auto icon = media.decodePicture(options.assets / "icon.png")) window.setIcon(std::move(*icon));

    Engine engine({.view = window.view(),
                   .assetRoot = options.assets,
                   .renderer = window.renderer(),
                   .media = media,
                   .audio = audio,
                   .settings = settings,
                   .host = *host,
                   .deviceLanguage = deviceLanguage(),
                   .today = localDate,
                   .random = unseededRandom(),
                   .returnFreedMemory = returnFreedMemory});
    engine.launch(std::make_unique<GameApplication>(allScreens()));
    runFrames(engine, window);
}

}  // namespace
}  // namespace zentaqo

int zentaqoMain(int argc, char** argv) {
    using namespace zentaqo;
    try {
        // No options means there is nothing to play, which still counts as success.
        if (const auto options = parseOptions(argc, argv, libraryFolder(), std::cout)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zentaqo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
