// The whole game on scripted services and the baked assets, stepped by hand. The same seed and the same
// touches give the same play.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>

#include "app/routes.h"
#include "autoplay/scripted_services.h"
#include "autoplay/watched_media.h"
#include "engine/engine.h"

namespace zentaqo {

std::filesystem::path bakedAssets();

struct PlayroomOptions {
    int width = 1280;  ///< of the window; the view follows by the desktop's rule
    int height = 720;
    bool notch = false;  ///< a phone's safe area: a cut-out on the left and a bar at the bottom
    unsigned seed = 1;
    std::string deviceLanguage = "en";
    std::filesystem::path assets = bakedAssets();
    Renderer* renderer = nullptr;      ///< none: nothing is drawn
    Audio* speaker = nullptr;          ///< none: sounds are only recorded
    Settings* settings = nullptr;      ///< none: the playroom's own
    PictureStore* pictures = nullptr;  ///< only where nothing is drawn
    /// Once a scene is gone; as a rule the device's own, where the memory is what is measured.
    std::function<void()> returnFreedMemory = [] {};
};

class Playroom {
public:
    explicit Playroom(const PlayroomOptions& options = {});

    /// Set the settings, the host and the date up first.
    void launch();
    void launch(Routes routes);
    /// One frame of `frameSeconds`, which begins with `input`.
    void step(const std::function<void()>& input = [] {});

    /// The numbers spoken so far, oldest first.
    std::vector<int> spokenNumbers() const;

    NullRenderer nullRenderer;
    WatchedMedia media;
    RecordingAudio audio;
    MemorySettings settings;
    ScriptedHost host;
    LocalDate today{2024, 100};
    /// The random numbers to come, before those of the seeded generator.
    std::deque<std::uint32_t> draws;
    Engine engine;

    float frameSeconds = 1 / 60.f;
    double clock = 0;  ///< game time since the launch
    std::function<void()> afterFrame = [] {};
    /// Runs the game's work of a frame. Unless it is replaced, background loads take no game time.
    std::function<void(const std::function<void()>& work)> runFrame;
    /// Pictures decoded in a frame that no fade hides, where the child would see the game halt.
    std::set<std::string> decodedLate;
};

}  // namespace zentaqo
