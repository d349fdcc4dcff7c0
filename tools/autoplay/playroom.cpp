/*
 * Wires the scripted services into an engine and drives it one frame at a time. Each step runs the
 * input and then the engine inside runFrame. After that it notes the pictures decoded in plain
 * view, moves the clock on and calls afterFrame, which therefore sees the finished frame.
 */
#include "autoplay/playroom.h"

#include <random>

#include "app/game_application.h"
#include "platform/desktop_view.h"
#include "screens/screens.h"

namespace zentaqo {
namespace {

View viewFor(const PlayroomOptions& options) {
    View view = desktopView(options.width, options.height);
    const Size size = view.visibleSize;
    // A visible size of 1000 by 500 gives a safe area from 60, 20 to 940, 480.
    if (options.notch)
        view.safeArea = {0.06f * size.width, 0.04f * size.height, 0.94f * size.width, 0.96f * size.height};
    return view;
}

}  // namespace

std::filesystem::path bakedAssets() {
    return ZENTAQO_ASSETS;
}

// The engine is handed the services, so they must stay declared above it in the class: members are
// built in that order.
Playroom::Playroom(const PlayroomOptions& options)
    : media(options.pictures),
      audio(options.assets, options.speaker),
      engine({.view = viewFor(options),
              .assetRoot = options.assets,
              .renderer = options.renderer ? *options.renderer : nullRenderer,
              .media = media,
              .audio = audio,
              .settings = options.settings ? *options.settings : settings,
              .host = host,
              .deviceLanguage = options.deviceLanguage,
              .today = [this] { return today; },
              .random =
                  [this, generator = std::mt19937(options.seed)]() mutable {
                      // A number from draws leaves the generator untouched, so the seeded sequence
                      // later goes on where it stopped.
                      if (draws.empty()) return static_cast<std::uint32_t>(generator());
                      const std::uint32_t next = draws.front();
                      draws.pop_front();
                      return next;
                  },
              .returnFreedMemory = options.returnFreedMemory}),
      runFrame([this](const auto& work) {
          engine.assets().finishLoading();
          work();
      }) {}

void Playroom::launch() {
    launch(allScreens());
}

void Playroom::launch(Routes routes) {
    engine.launch(std::make_unique<GameApplication>(std::move(routes)));
}

void Playroom::step(const std::function<void()>& input) {
    runFrame([&] {
        // With the default runFrame this comes after finishLoading, so pictures decoded there do
        // not count as late.
        media.onMainThread.clear();
        input();
        engine.step(frameSeconds);
    });
    if (!engine.isFading()) decodedLate.insert(media.onMainThread.begin(), media.onMainThread.end());
    clock += frameSeconds;
    afterFrame();
}

std::vector<int> Playroom::spokenNumbers() const {
    std::vector<int> numbers;
    for (const std::string& path : audio.played) {
        // Takes the digits that the file name begins with, so res/snd/lang/en/7.ogg gives 7. A
        // name without them makes stoi throw.
        if (path.starts_with("res/snd/lang/")) numbers.push_back(std::stoi(path.substr(path.rfind('/') + 1)));
    }
    return numbers;
}

}  // namespace zentaqo
