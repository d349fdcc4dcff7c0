// The developers' tool that plays the game by touches.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/languages.h"
#include "autoplay/bench_command.h"
#include "autoplay/damage.h"
#include "autoplay/monkey_command.h"
#include "autoplay/play_command.h"
#include "platform/options.h"

namespace zentaqo {
namespace {

// Shared by the commands that take a whole `PlayroomOptions`. The options write into `room` during
// parsing, after this function has returned, so the caller's object must live until then.
void addRoomOptions(CLI::App& command, PlayroomOptions& room) {
    const auto setSize = [&room](const std::string& size) {
        const WindowOptions window = parseWindowSize(size);
        room.width = window.width;
        room.height = window.height;
    };
    command.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")
        ->type_name("WxH");
    command.add_option("--seed", room.seed, "The random seed (1)");
    command.add_flag("--notch", room.notch, "Use a phone's safe area");
}

// Sets up all the subcommands first and runs one of them during parsing, through its callback. The
// command objects hold the defaults, and the options overwrite only what was given.
int run(int argc, char** argv) {
    CLI::App app("Plays Zentaqo by touches.");
    app.require_subcommand(1);
    // Stays false unless the chosen command reports success.
    bool good = false;

    PlayCommand play;
    CLI::App& playing = *app.add_subcommand("play", "Play one game, or all, to the end dialog");
    playing.add_option("--game", play.game, "The number to play")->check(CLI::Range(1, gameCount));
    // An index from 0, so the highest one allowed is one less than the count, while games are
    // numbered from 1.
    playing.add_option("--lang", play.language, "The language index (0)")
        ->check(CLI::Range(0, languageCount - 1));
    playing.add_option("--shots", play.shots, "Save pictures of each play in this folder");
    addRoomOptions(playing, play.room);
    playing.callback([&] { good = play.run(); });

    BenchCommand bench;
    CLI::App& timing = *app.add_subcommand("bench", "Time the games through the real renderer");
    timing.add_option("--game", bench.game, "The number to time")->check(CLI::Range(1, gameCount));
    timing.add_option("--rounds", bench.rounds, "How often to play them (2)")->check(CLI::PositiveNumber);
    timing.add_flag("--cpu", bench.cpuTime, "Count processor time, for a machine that is busy otherwise");
    addRoomOptions(timing, bench.room);
    timing.callback([&] { good = bench.run(); });

    MonkeyCommand monkey;
    CLI::App& romping =
        *app.add_subcommand("monkey", "Touch at random, and see that each game can still be won");
    romping.add_option("--minutes", monkey.minutes, "Of game time; 0 for one sitting (60)");
    // Has a seed of its own in place of the room options, as each sitting takes another one.
    romping.add_option("--seed", monkey.seed, "Of the first sitting; the others count up (1)");
    romping.callback([&] { good = monkey.run(); });

    DamageCommand damage;
    CLI::App& damaging =
        *app.add_subcommand("damage", "Try the screens with each file missing and truncated");
    damaging.add_option("--only", damage.only, "Only the files whose path starts so, such as res/bg/");
    damaging.add_option("--screens", damage.screensAFile, "On how many of its screens to try a file (2)");
    // Has to be above zero: with 0, the first start would wait for a process although none is
    // running.
    damaging.add_option("--jobs", damage.jobs, "Trials at a time (4)")->check(CLI::PositiveNumber);
    damaging.callback([&] { good = damage.run(); });

    // The macro returns from here on a parse error or a request for help, with the exit code that
    // CLI11 chooses. Other exceptions from a command pass through to `main`.
    CLI11_PARSE(app, argc, argv);
    return good ? 0 : 1;
}

}  // namespace
}  // namespace zentaqo

int main(int argc, char** argv) {
    try {
        // A command that reports failure and one that throws both end with status 1, but only the
        // exception prints a message here.
        return zentaqo::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        return 1;
    }
}
