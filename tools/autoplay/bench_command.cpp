/*
 * Plays one game or all of them for some rounds in a real window, and prints what the frames and
 * the memory cost. `run` builds a playroom around the real services while a timer collects its
 * frames; `figuresOf` condenses those of the menus and of each game in the first round into a
 * table row. `takePeakMemory` both reads and restarts the peak, so the order of its calls decides
 * what each number covers. At the end, `printResults` sets the worst or median figures against
 * their goals, and the peaks of the rounds follow.
 */
#include "autoplay/bench_command.h"

#include <fmt/format.h>

#include <fstream>

#include "app/game_application.h"
#include "autoplay/frame_timer.h"
#include "autoplay/play.h"
#include "autoplay/scratch_folder.h"
#include "platform/device.h"
#include "platform/sdl_audio.h"
#include "platform/settings_file.h"

namespace zentaqo {
namespace {

/// Of one play, from the tap that opens it to its end dialog. Times are milliseconds.
struct Figures {
    double creation = 0;      ///< our own work in the frame that creates the scene
    double ownP99 = 0;        ///< over all frames
    double ownLongest = 0;    ///< after the fade
    double wholeLongest = 0;  ///< after the fade
    double wholeMean = 0;
    double floor = 0;
    double timesFloor = 0;
};

// `values` must not be empty, and is a copy because it gets sorted. The index is rounded up: of
// 200 frames at a share of 0.99, ceil(0.99 x 199) = 198 is the second longest. A share of 1 gives
// the largest.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size() - 1))));
}

Figures figuresOf(const std::vector<FrameTime>& frames, double floor) {
    Figures figures{.floor = floor};
    std::vector<double> own;
    for (const FrameTime& frame : frames) {
        own.push_back(frame.own);
        figures.wholeMean += frame.whole / static_cast<double>(frames.size());
        if (frame.createsScene) figures.creation = std::max(figures.creation, frame.own);
        // Frames of a fade count in the mean, the percentile and the creation time, but not in the
        // longest frames.
        if (frame.fades) continue;
        figures.ownLongest = std::max(figures.ownLongest, frame.own);
        figures.wholeLongest = std::max(figures.wholeLongest, frame.whole);
    }
    figures.ownP99 = percentile(own, 0.99);
    figures.timesFloor = figures.wholeMean / floor;
    return figures;
}

/// The most memory, in MiB, that the process has had since the last call.
double takePeakMemory() {
    std::ifstream status("/proc/self/status");
    // Stays 0 where the kernel's file or the entry is missing.
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
    return kibibytes / 1024;
}

void printRow(const std::string& name, const Figures& figures, double memory) {
    fmt::print("{:>5} {:7.1f} {:8.2f} {:8.1f} {:10.1f} {:11.2f} {:6.2f} {:8.2f} {:9.0f}\n", name,
               figures.creation, figures.ownP99, figures.ownLongest, figures.wholeLongest, figures.wholeMean,
               figures.floor, figures.timesFloor, memory);
    // Shows each row as soon as it is known, even when the output goes into a pipe.
    std::fflush(stdout);
}

void printResult(const std::string& name, double value, const char* unit, double goal) {
    fmt::print("{:<44} {:7.2f} {:<5} goal {:g}{}\n", name, value, unit, goal, value > goal ? "  MISSED" : "");
}

void printResults(const Figures& menus, const std::vector<Figures>& games) {
    // Picks one figure from every game; without a share it gives the largest, that of the worst
    // game.
    const auto across = [&](double Figures::*figure, double share = 1) {
        std::vector<double> values(games.size());
        std::ranges::transform(games, values.begin(), figure);
        return percentile(values, share);
    };
    fmt::print("\n");
    printResult("own work, 99th percentile, worst game", across(&Figures::ownP99), "ms", 1);
    printResult("own longest frame after a fade", std::max(across(&Figures::ownLongest), menus.ownLongest),
                "ms", 16);
    printResult("whole frame against the floor, median game", across(&Figures::timesFloor, 0.5), "times",
                1.5);
    printResult("whole frame against the floor, worst game", across(&Figures::timesFloor), "times", 3);
    printResult("creating a scene, slowest", std::max(across(&Figures::creation), menus.creation), "ms", 150);
}

}  // namespace

bool BenchCommand::run() const {
    returnFreedPictures();
    // SDL reads this when its audio starts, so it has to be set before `SdlAudio` is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // decodes and mixes, but nobody has to listen
    Window window(GameApplication::viewRequest, {room.width, room.height, false, true});
    SdlAudio speaker;
    const ScratchFolder folder;
    SettingsFile settings(folder.path() / "settings.json");
    // The playroom gets pointers to the renderer, the speaker and the settings, so their owners
    // are declared before it and outlive it.
    PlayroomOptions options = room;
    options.renderer = &window.renderer();
    options.speaker = &speaker;
    options.returnFreedMemory = returnFreedMemory;
    options.settings = &settings;
    Playroom playroom(options);
    FrameTimer timer(playroom, window, cpuTime);

    fmt::print("Milliseconds of {} at {}x{}. \"Longest\" is after the fade.\n",
               cpuTime ? "processor time" : "the clock", room.width, room.height);
    fmt::print(" game  create  own p99  longest  with draw  whole mean  floor  x floor  peak MiB\n");
    playroom.launch();
    Child child(playroom);
    bool good = openGrid(child);
    const Figures menus = figuresOf(timer.takeFrames(), timer.measureFloor());
    std::vector<double> peaks(rounds);
    // The menus' peak also opens that of the first round, so `rounds` must be at least 1.
    printRow("menus", menus, peaks[0] = takePeakMemory());

    std::vector<Figures> games;
    for (int round = 0; round < rounds; ++round) {
        // With `game` set to 3 this runs for 3 alone, otherwise from 1 to `gameCount`.
        for (int number = game.value_or(1); number <= game.value_or(gameCount); ++number) {
            const auto faults = playGame(playroom, number);
            // Read before the floor is measured, whose memory would otherwise count as the game's.
            const double peak = takePeakMemory();
            peaks[round] = std::max(peaks[round], peak);
            const auto frames = timer.takeFrames();
            if (round == 0) {
                games.push_back(figuresOf(frames, timer.measureFloor()));
                printRow(std::to_string(number), games.back(), peak);
            }
            if (!faults.empty()) fmt::print("game {} FAILED: {}\n", number, fmt::join(faults, "; "));
            // A failed play does not stop the bench; it makes the result false at the end.
            good &= faults.empty();
            takePeakMemory();  // the floor's picture is not the game's
        }
    }

    printResults(menus, games);
    for (int round = 0; round < rounds; ++round)
        printResult(fmt::format("peak memory, round {}", round + 1), peaks[round], "MiB", 220);
    return good;
}

}  // namespace zentaqo
