/*
 * Plays random but repeatable sittings through the app and tallies what happens on each screen. A
 * sitting launches a playroom, romps in the menus and visits every fifth game, where bursts of
 * random play are followed by a regular player that finishes the game. An exception ends the
 * sitting, and monkeySitting turns it into text. MonkeyCommand::run goes from seed to seed until
 * the sittings have used up the wanted game time; they share one tally and one picture store.
 */
#include "autoplay/monkey_command.h"

#include <fmt/format.h>

#include "app/game_application.h"
#include "app/languages.h"
#include "app/promotion.h"
#include "app/settings.h"
#include "autoplay/monkey.h"
#include "autoplay/play.h"
#include "autoplay/referee.h"

namespace zentaqo {
namespace {

constexpr float longestPlay = 900;

PlayroomOptions roomFor(unsigned seed, PictureStore& pictures) {
    std::mt19937 dice(seed);
    constexpr std::array widths{960, 1152, 1280, 1440, 1600, 1680};  // 4:3 to 21:9
    // Braced initializers are evaluated from left to right, so the first throw of the dice picks
    // the width and the second the notch, which about one room in four gets.
    return {.width = widths[dice() % widths.size()],
            .height = 720,
            .notch = dice() % 4 == 0,
            .seed = seed,
            .pictures = &pictures};
}

class Sitting {
public:
    Sitting(unsigned seed, MonkeyTally& tally, PictureStore& pictures)
        : room(roomFor(seed, pictures)),
          monkey(room, ~seed),
          tally(tally),
          firstGame(1 + seed % sittingsPerRound) {}
    // Runs after a failed sitting too, so its game time counts towards the limit in
    // MonkeyCommand::run.
    ~Sitting() { tally.seconds += room.clock; }

    void run() {
        launch();
        rompInMenus();
        for (int number = firstGame; number <= gameCount; number += sittingsPerRound) visit(number);
        goToGrid();
    }

    /// With the dialog or overlay that lies on it.
    std::string screen() const {
        // What lies on top is asked for first, so goToGrid sees CountMenuScene only when none of
        // the three covers it.
        if (PromotionOverlay::on(child.scene())) return "promotion";
        if (child.sprite("res/brumelo/bg_review")) return "quit dialog";
        return seesEndDialog(child) ? "end dialog" : child.scene().name();
    }

    std::string whereabouts() const {
        return fmt::format("{} at {:.1f} s", child.scene().name(), room.clock);
    }

private:
    // Half of the sittings are late enough for the promotion.
    void launch() {
        if (monkey.chance(0.7f)) room.settings.setInt(keys::language, monkey.below(languageCount));
        room.host.prefersLocalAds = monkey.chance(0.8f);
        room.launch();
        room.today.dayOfYear += monkey.below(6);
    }

    void rompInMenus() {
        romp({});
        goToGrid();
        romp({});
        goToGrid();
        child.pressBack();
        require(waitForScreen(child, "MainMenuScene"), "the back key does not leave");
        // Half of the time a flag, a quarter the back key again, and a quarter neither.
        if (monkey.chance(0.5f)) {
            tapOn(child, "res/flag/flag_");
        } else if (monkey.chance(0.5f)) {
            child.pressBack();
        }
        romp({});
    }

    void visit(int number) {
        goToGrid();
        require(openGame(child, number), "the game did not open");
        if (monkey.chance(0.8f)) require(waitForPlay(child), "the intro does not end");
        // A head start, so that the monkey also meets the end of a long play.
        const int headStart = monkey.chance(0.5f) ? monkey.below(number) : 0;
        if (headStart > 0) playUntil([&] { return counted() >= headStart; });

        do {
            romp({.mayLeave = monkey.chance(0.15f)});
        } while (monkey.chance(0.5f));
        finishGame();
        romp({});
    }

    void romp(Monkey::Burst burst) {
        // The referee is asked anew at each call, since a burst can leave the game that it began
        // in.
        burst.imitate = [this](Child& player) {
            const auto game = referee.game();
            if (game && referee.isPlayOn()) playerOf (*game)(player);
        };
        MonkeyTally::Row& row = tally.screens[screen()];
        const Seen<Node> scene = child.scene();
        const int countedBefore = counted();
        monkey.romp(burst);
        ++row.bursts;
        // In another scene the two counts would come from different plays, and their difference
        // would mean nothing.
        if (scene.get() == &child.scene()) row.counted += counted() - countedBefore;
    }

    // The intro speaks the game's number before the count begins: 7, 1, 2, 3 is four numbers, so
    // three are counted. With nothing spoken yet the result is held at 0.
    int counted() const { return std::max(0, static_cast<int>(room.spokenNumbers().size()) - 1); }

    void playUntil(const std::function<bool()>& done) {
        const Seen<Node> scene = child.scene();
        const Player player = playerOf(referee.game().value_or(0));
        const auto moved = [&] {
            require(scene.get() == &child.scene(), "the player left the game");
            if (done()) return true;
            if (referee.isPlayOn()) player(child);
            child.wait(0.1f);
            return false;
        };
        const bool inTime = child.waitUntil(moved, longestPlay);
        require(inTime, fmt::format("stuck after counting to {}", counted()));
    }

    void finishGame() {
        child.waitUntil([&] { return !room.engine.isFading(); });
        const auto game = referee.game();
        // goToGrid calls this at each step; a scene that has passed its check is not played or
        // tallied again.
        if (!game || finished.get() == &child.scene()) return;

        playUntil([&] { return referee.isRewarded(); });
        if (monkey.chance(0.3f)) romp({.mayLeave = false});
        // The burst may have changed the game or lost the reward, so the routine begins again with
        // what is there now.
        if (referee.game() != game || !referee.isRewarded()) return finishGame();
        require(child.waitUntil([&] { return seesEndDialog(child); }), "no end dialog");
        // Time for a second win sound or dialog to turn up before the check counts them.
        child.wait(2);
        const auto faults = faultsOfFinishedPlay(room, child, *game);
        require(faults.empty(), fmt::to_string(fmt::join(faults, "; ")));
        finished = child.scene();
        ++tally.screens[gameScreen(*game)].finished;
    }

    // From wherever the monkey has got to, by the ways that a parent would take.
    void goToGrid() {
        // Each step makes one move and then looks again. An unfinished game is played to its end
        // first.
        for (int steps = 0; steps < 10; ++steps) {
            finishGame();
            const std::string at = screen();
            if (at == "CountMenuScene") return;
            if (at == "end dialog") {
                tapOn(child, "res/menu/btn_menu");
            } else if (at == "MainMenuScene") {
                tapOn(child, "res/menu/btn_play");
            } else {
                child.pressBack();
            }
            child.wait(1);
        }
        require(false, "no way back to the number grid");
    }

    // Comes first because the referee, the child and the monkey are built from it, in the order of
    // declaration.
    Playroom room;
    Referee referee{room};
    Child child{room, Child::Edge::Holds};
    Monkey monkey;
    MonkeyTally& tally;
    int firstGame;
    Seen<Node> finished;
};

void print(const MonkeyTally& tally) {
    std::vector<std::string> screens;
    // The games lead in the order of their numbers and show zeros if unvisited; the map alone
    // would put Count10Scene before Count2Scene.
    for (int number = 1; number <= gameCount; ++number) screens.push_back(gameScreen(number));
    for (const auto& [screen, row] : tally.screens) {
        if (std::ranges::find(screens, screen) == screens.end()) screens.push_back(screen);
    }
    fmt::print("{:16} {:>7} {:>8} {:>9}\n", "screen", "bursts", "counted", "finished");
    for (const std::string& screen : screens) {
        const auto found = tally.screens.find(screen);
        const auto row = found == tally.screens.end() ? MonkeyTally::Row() : found->second;
        fmt::print("{:16} {:7} {:8} {:9}\n", screen, row.bursts, row.counted, row.finished);
    }
}

}  // namespace

std::string monkeySitting(unsigned seed, MonkeyTally& tally, PictureStore& pictures) {
    // Lives outside the try block so that the handler can still ask it for the scene and the
    // clock.
    Sitting sitting(seed, tally, pictures);
    try {
        sitting.run();
        return {};
    } catch (const std::exception& fault) {
        return fmt::format("{}: {}", sitting.whereabouts(), fault.what());
    }
}

bool MonkeyCommand::run() const {
    MonkeyTally tally;
    PictureStore pictures;
    int failures = 0;
    unsigned next = seed;
    do {
        // The seed goes first, so that it is there to read after a crash.
        fmt::print("seed {}  ", next);
        std::fflush(stdout);
        const std::string fault = monkeySitting(next++, tally, pictures);
        fmt::print("{}\n", fault.empty() ? "ok" : "FAILED in " + fault);
        failures += !fault.empty();
    } while (tally.seconds < 60 * minutes);

    print(tally);
    // next has moved on by one for each sitting: from seed 5, three sittings leave it at 8, and 8
    // - 5 = 3.
    fmt::print("{:.0f} minutes of game time, {} of {} sittings failed\n", tally.seconds / 60, failures,
               next - seed);
    return failures == 0;
}

}  // namespace zentaqo
