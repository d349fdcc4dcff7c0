/*
 * Steers a child through one play of a game and judges it by what is on the screen and what was
 * heard. playGame opens the game, clears the records, lets the game's player move until balloons
 * rise, pops a few and waits for the end dialog. There faultsOfFinishedPlay compares the records
 * with those of a good play. Where the play stands is read from the scene's name and from the
 * pictures in it.
 */
#include "autoplay/play.h"

#include <fmt/format.h>

#include <numeric>

#include "autoplay/players.h"
#include "countscene/progress_dial.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr float fadeSeconds = 0.55f;
constexpr float longestPlay = 900;

std::vector<Seen<Sprite>> balloonsOf(const Child& child) {
    auto balloons = child.sprites("res/game/balloon/b_");
    return balloons.empty() ? child.sprites("res/game/balloon/firecracker_") : balloons;
}

void photographOpening(Child& child, const Photographer& photograph) {
    child.wait(2.3f);
    photograph("intro");
    waitForPlay(child);
    child.wait(3.2f);
    photograph("field");
    // No one plays here, so the hand of the hint gets its time to come; if it does not, the
    // picture is taken when the wait runs out.
    child.waitUntil([&] { return static_cast<bool>(child.sprite("res/menu/hand_1")); });
    child.wait(0.05f);
    photograph("hint");
}

/// Takes the picture shortly after half of the numbers have been counted, in the middle of whatever goes on.
std::function<void()> midPlayWatcher(Playroom& room, int number, const Photographer& photograph) {
    return [&room, &photograph, number, framesToGo = 15]() mutable {
        // The first spoken number is the intro's, so for game 10 the sixth makes five counted.
        // framesToGo falls only from then on, reaches 0 on the 15th frame and goes on below it, so
        // there is one picture.
        if (std::ssize(room.spokenNumbers()) > (number + 1) / 2 && --framesToGo == 0) photograph("play");
    };
}

}  // namespace

std::string gameScreen(int number) {
    return concat("Count", number, "Scene");
}

std::optional<int> gameOfScreen(const std::string& name) {
    for (int number = 1; number <= gameCount; ++number) {
        if (name == gameScreen(number)) return number;
    }
    return std::nullopt;
}

bool tapOn(Child& child, const std::string& picture) {
    const auto target = child.sprite(picture);
    if (target) child.tap(centreOf(*target));
    return static_cast<bool>(target);
}

bool waitForScreen(Child& child, const std::string& name) {
    if (!child.waitUntil([&] { return child.scene().name() == name; })) return false;
    // The scene already has its name while it fades in, hence the extra wait.
    child.wait(fadeSeconds);
    return true;
}

bool openGrid(Child& child) {
    if (seesEndDialog(child)) {
        tapOn(child, "res/menu/btn_menu");
    } else if (child.scene().name() != "CountMenuScene") {
        if (waitForScreen(child, "MainMenuScene")) tapOn(child, "res/menu/btn_play");
    }
    // The taps above are not checked; this wait shows whether they worked.
    return waitForScreen(child, "CountMenuScene");
}

bool openGame(Child& child, int number) {
    const bool isNext = seesEndDialog(child) && child.scene().name() == gameScreen(number - 1);
    // From the end dialog of game 7, game 8 is one tap away. The .png closes the name, since
    // nums_1 alone would also fit nums_10.png.
    const bool tapped = isNext ? tapOn(child, "res/menu/btn_next")
                               : openGrid(child) && tapOn(child, concat("nums_", number, ".png"));
    return tapped && child.scene().name() == gameScreen(number);
}

bool waitForPlay(Child& child) {
    return child.waitUntil([&] { return static_cast<bool>(child.sprite(ProgressDial::folder)); });
}

bool playUntilReward(Child& child, int number) {
    const Seen<Node> scene = child.scene();
    const auto over = [&] {
        if (scene.get() != &child.scene() || seesReward(child)) return true;
        playerOf(number)(child);
        child.wait(0.1f);
        return false;
    };
    // A change of scene also ends the wait, so the reward is looked for once more.
    return child.waitUntil(over, longestPlay) && seesReward(child);
}

void popSomeBalloons(Child& child) {
    for (int popped = 0; const auto& balloon : balloonsOf(child)) {
        // The list was taken before the first tap, so a balloon in it may be gone by now.
        if (popped == 3 || !balloon || !child.canTouch(centreOf(*balloon))) continue;
        child.tap(centreOf(*balloon));
        child.wait(0.08f);
        ++popped;
    }
}

bool seesReward(const Child& child) {
    return !balloonsOf(child).empty();
}

bool seesEndDialog(const Child& child) {
    return static_cast<bool>(child.sprite("res/menu/btn_replay"));
}

int balloonsReleased(Playroom& room) {
    // A popped balloon is known only by its sound: 47 still up and 3 pops make 50.
    const auto popped =
        std::ranges::count_if(room.audio.played, [](auto& s) { return s.starts_with("res/snd/pop/"); });
    return static_cast<int>(std::ssize(balloonsOf(Child(room))) + popped);
}

std::vector<int> numbersOfWholePlay(int number) {
    // For 3 the list starts as 3 3 3 3, and iota turns all after the first into 1 2 3.
    std::vector<int> numbers(number + 1, number);
    std::iota(numbers.begin() + 1, numbers.end(), 1);
    return numbers;
}

std::vector<std::string> faultsOfFinishedPlay(Playroom& room, const Child& child, int number) {
    std::vector<std::string> faults;
    if (room.spokenNumbers() != numbersOfWholePlay(number))
        faults.push_back(fmt::format("spoke {}", fmt::join(room.spokenNumbers(), " ")));

    const int released = balloonsReleased(room);
    if (released != 50 && released != 21) faults.push_back(fmt::format("{} balloons", released));
    if (room.audio.timesPlayed("res/snd/win.mp3") != 1 || child.sprites("res/menu/btn_replay").size() != 1) {
        faults.emplace_back("more than one ending");
    }
    if (!room.audio.loops.empty()) faults.emplace_back("a sound still loops");
    if (child.touchesOffScreen() > 0) faults.emplace_back("touched off the screen");
    for (const std::string& name : room.engine.assets().missing()) faults.push_back("missing " + name);
    return faults;
}

std::vector<std::string> playGame(Playroom& room, int number, const Photographer& photograph) {
    Child child(room);
    if (!openGame(child, number)) return {"the game did not open"};
    // Sounds and pictures of the menus must not count; from here on the records belong to the game
    // alone.
    room.audio.played.clear();
    room.decodedLate.clear();

    const auto usualWatcher = room.afterFrame;
    if (photograph) {
        photographOpening(child, photograph);
        room.afterFrame = midPlayWatcher(room, number, photograph);
    }
    const bool rewarded = waitForPlay(child) && playUntilReward(child, number);
    // Put back before the early return, because the other watcher refers to the photograph
    // function, which belongs to the caller.
    room.afterFrame = usualWatcher;
    if (!rewarded)
        return {fmt::format("stuck in {} after speaking {}", child.scene().name(),
                            fmt::join(room.spokenNumbers(), " "))};

    child.wait(2.5f);
    popSomeBalloons(child);
    if (photograph) photograph("reward");
    if (!child.waitUntil([&] { return seesEndDialog(child); })) return {"no end dialog"};
    child.wait(1.2f);
    if (photograph) photograph("end");
    child.wait(1);
    auto faults = faultsOfFinishedPlay(room, child, number);
    for (const std::string& file : room.decodedLate) faults.push_back("not preloaded: " + file);
    return faults;
}

}  // namespace zentaqo
