/*
 * Learns which files each screen uses, then tries the screens again with one file missing or cut
 * in half. The first pass tours every visit in this process and records reads and shown textures.
 * The second forks a process for each trial, where the same tour runs on a scratch folder that
 * links to the baked assets. An exception in a trial becomes its fault text and a nonzero exit
 * status, which the parent counts.
 */
#include "autoplay/damage.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <span>

#include "app/languages.h"
#include "app/settings.h"
#include "autoplay/play.h"
#include "autoplay/players.h"
#include "autoplay/referee.h"
#include "autoplay/scratch_folder.h"
#include "platform/sound.h"
#include "screens/screens.h"

namespace zentaqo {
namespace {

namespace fs = std::filesystem;

constexpr float frameSeconds = 1 / 30.f;
constexpr float patienceForANumber = 30;
// In real seconds, unlike the patience above, which is game time.
constexpr unsigned secondsTakenForAHang = 300;
constexpr unsigned seedsAGame = 4;

/// Links to everything in `from` but `file`, with real folders on the way to it.
void linkAllBut(const fs::path& file, const fs::path& from, const fs::path& to) {
    // For res/bg/bg_1.png this links all but res, makes a real res, links all but bg in it, makes
    // a real bg and links all but bg_1.png there. A damaged copy then lands in a real folder and
    // not, through a link, among the baked assets.
    const fs::path next = *file.begin();
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != next) create_symlink(entry.path(), to / entry.path().filename());
    }
    if (next == file) return;
    create_directory(to / next);
    linkAllBut(file.lexically_relative(next), from / next, to / next);
}

/// One screen, entered straight from the splash and used as far as it goes. The ways out of it are only
/// noted, not taken, so they can be tried again and again.
class Tour {
public:
    // The parameter has been moved from by the time the room is built, hence `this->visit`. That
    // member must stay declared before `room`, which reads it.
    Tour(Visit visit, const fs::path& assets)
        : visit(std::move(visit)),
          room({.seed = this->visit.seed, .assets = assets, .pictures = this->visit.pictures}) {
        room.frameSeconds = frameSeconds;
        room.settings.setInt(keys::language, static_cast<int>(this->visit.seed % languageCount));
        room.settings.setInt(keys::firstDay, 0);  // long enough ago for the promotion
        room.host.prefersLocalAds = true;
    }

    void run() {
        room.launch(routes());
        // The splash is its own destination, so taking its route onward is all that is asked of
        // it.
        if (visit.screen == "SplashScreen")
            return require(child.waitUntil([this] { return left; }), "it stays");

        require(waitForScreen(child, visit.screen), "it does not open");
        if (referee.game()) return play(*referee.game());
        child.wait(2);
        leaveByBackKey();
    }

    // Reads before the arrival belong to the splash and are kept apart. For a visit to the splash
    // itself they all count, but only as read, since `arrived` stays false.
    std::map<std::string, Use> runAndListFiles() {
        room.engine.assets().watch([&](const std::string& path) {
            if (arrived || visit.screen == "SplashScreen") {
                // Does not replace an entry, so a file once marked as shown stays so when it is
                // read again.
                files.emplace(path, Use::Read);
            } else {
                readBefore.insert(path);
            }
        });
        // Keeps the earlier watcher and runs it first, as assigning a new one would otherwise
        // silence it.
        room.afterFrame = [&, watchAsUsual = room.afterFrame] {
            watchAsUsual();
            if (!arrived) return;
            for (const auto& sprite : child.sprites("")) {
                if (sprite->frame().texture) files[sprite->frame().texture->path()] = Use::Shown;
            }
        };
        run();
        // The splash reads the sheets' frame lists for the screens after it.
        for (const std::string& file : readBefore) {
            if (file.ends_with(".plist") && files.contains(fs::path(file).replace_extension(".png")))
                files[file] = Use::Shown;
        }
        // Drops paths that were asked for but are no file in the baked assets: there is nothing to
        // remove or cut.
        std::erase_if(files, [](const auto& file) { return !is_regular_file(bakedAssets() / file.first); });
        return files;
    }

private:
    Routes routes() {
        const auto wayOut = [this]() -> std::unique_ptr<Scene> {
            left = true;
            return nullptr;
        };
        const auto fromSplash = [this, wayOut] {
            if (visit.screen == "SplashScreen" || arrived) return wayOut();
            // Set before the screen is created, so that files read by its constructor count as its
            // own.
            arrived = true;
            return createScreen();
        };
        return {allScreens().splash, fromSplash, wayOut, wayOut, [wayOut](int) { return wayOut(); }};
    }

    std::unique_ptr<Scene> createScreen() const {
        const Routes real = allScreens();
        if (const auto game = gameOfScreen(visit.screen)) return real.game(*game);
        if (visit.screen == "MainMenuScene") return real.mainMenu();
        return visit.screen == "LangSelectScene" ? real.languageChooser() : real.numberGrid();
    }

    // Clears `left` first, so an earlier exit cannot pass for this one. The main menu has to show
    // its exit button instead; other screens get a second press if the first did not lead out.
    void leaveByBackKey() {
        left = false;
        child.pressBack();
        if (visit.screen == "MainMenuScene") {
            child.wait(1);
            require(static_cast<bool>(child.sprite("res/brumelo/btn_exit")),
                    "the back key offers no way to quit");
            return;
        }
        if (!left) child.pressBack();
        require(left, "the back key does not leave");
    }

    void play(int game) {
        // The route yields no scene, so the game stays and can be left again at each stage: at
        // once, with the hand showing or after 15 seconds without it, and later if no reward came.
        leaveByBackKey();
        waitForPlay(child);
        child.waitUntil([this] { return static_cast<bool>(child.sprite("res/menu/hand_")); }, 15);
        leaveByBackKey();
        while (countsOn(game)) {
        }
        if (!referee.isRewarded()) return leaveByBackKey();

        child.wait(2.5f);
        popSomeBalloons(child);
        require(child.waitUntil([this] { return seesEndDialog(child); }), "no end dialog");
        child.wait(1.5f);
        child.pressBack();  // closes the promotion
        // Cleared again so that only the tap on the menu button can satisfy the check below.
        left = false;
        tapOn(child, "res/menu/btn_menu");
        require(left, "the end dialog does not lead home");
    }

    // True if another number was spoken and play is still on. The condition itself makes the
    // moves, so the patience is checked only between them. A game that falls silent or ends
    // returns false, which stops the caller's loop.
    bool countsOn(int game) {
        const std::size_t spoken = room.spokenNumbers().size();
        const auto moved = [&] {
            if (!referee.isPlayOn() || room.spokenNumbers().size() > spoken) return true;
            playerOf(game)(child);
            child.wait(0.1f);
            return false;
        };
        return child.waitUntil(moved, patienceForANumber) && referee.isPlayOn();
    }

    Visit visit;
    std::map<std::string, Use> files;
    std::set<std::string> readBefore;  ///< the screen was entered
    Playroom room;
    Referee referee{room};
    Child child{room};
    bool arrived = false;
    bool left = false;
};

std::vector<Visit> allVisits() {
    std::vector<Visit> visits{{"SplashScreen"}};
    for (const char* menu : {"MainMenuScene", "LangSelectScene", "CountMenuScene"}) {
        for (unsigned seed = 0; seed < languageCount; ++seed) visits.push_back({menu, seed});
    }
    // Seeds run on across the games: with four each, 0 to 3 go to game 1 and 5 gives 5 / 4 + 1 =
    // 2. This also spreads the languages over the games.
    for (unsigned seed = 0; seed < gameCount * seedsAGame; ++seed)
        visits.push_back({gameScreen(static_cast<int>(seed / seedsAGame) + 1), seed});
    return visits;
}

struct User {
    Visit visit;
    Use use;
};

/// For each file, one visit of each screen that uses it: one that shows it, if any does.
std::map<std::string, std::vector<User>> findUsers(PictureStore& pictures) {
    std::map<std::string, std::vector<User>> usersByFile;
    for (Visit visit : allVisits()) {
        visit.pictures = &pictures;
        for (const auto& [file, use] : filesUsedIn(visit)) {
            auto& users = usersByFile[file];
            // Comparing with the last user is enough because `allVisits` keeps the visits of one
            // screen together.
            if (users.empty() || users.back().visit.screen != visit.screen) users.push_back({visit, use});
            // `Shown` comes before `Read` in the enum, so a visit that shows the file replaces one
            // that merely reads it.
            if (use < users.back().use) users.back() = {visit, use};
        }
    }
    return usersByFile;
}

/// Runs trials side by side, each in a process of its own, and prints those that fail.
class Trials {
public:
    explicit Trials(int jobs) : jobs(jobs) {}

    void start(const Visit& visit, const std::string& file, Damage damage) {
        // With four jobs, the fifth start blocks here until one of the running trials ends.
        if (std::ssize(running) == jobs) awaitOne();
        const std::string title = fmt::format("{} (seed {}) with {} {}", visit.screen, visit.seed, file,
                                              damage == Damage::Missing ? "missing" : "truncated");
        // Text still in the buffer would be copied into the new process and could come out twice.
        std::fflush(stdout);
        const pid_t process = fork();
        require(process >= 0, "cannot start a process");
        if (process == 0) {
            // Unless handled, the alarm's signal kills the process, so the parent sees a hang as a
            // death by signal.
            alarm(secondsTakenForAHang);
            const std::string fault = tryDamage(visit, file, damage);
            if (!fault.empty()) fmt::print(stderr, "{}: {}\n", title, fault);
            // Leaves without running the exit handlers and static destructors copied from the
            // parent.
            _exit(fault.empty() ? 0 : 1);
        }
        running[process] = title;
        ++started;
    }

    bool finish() {
        while (!running.empty()) awaitOne();
        fmt::print("{} of {} trials failed\n", failed, started);
        return failed == 0;
    }

private:
    void awaitOne() {
        int status = 0;
        // Takes whichever process ends first. A failed wait or an unknown process finds no entry,
        // so this process must have no other children.
        const auto trial = running.extract(wait(&status));
        require(!trial.empty(), "lost a process");
        if (status == 0) return;
        fmt::print("FAILED: {}{}\n", trial.mapped(),
                   WIFSIGNALED(status) ? fmt::format(", by signal {}", WTERMSIG(status)) : "");
        ++failed;
    }

    int jobs;
    std::map<pid_t, std::string> running;
    int started = 0;
    int failed = 0;
};

}  // namespace

std::map<std::string, Use> filesUsedIn(const Visit& visit) {
    return Tour(visit, bakedAssets()).runAndListFiles();
}

std::string tryDamage(const Visit& visit, const std::string& file, Damage damage) try {
    const ScratchFolder assets;
    linkAllBut(file, bakedAssets(), assets.path());
    const fs::path damaged = assets.path() / file;
    if (damage == Damage::Truncated) {
        copy_file(bakedAssets() / file, damaged);
        // Rounds down: 1001 bytes become 500.
        resize_file(damaged, file_size(damaged) / 2);
    }
    if (file.ends_with(".mp3")) decodeSound(damaged);  // the playroom only notes what is played
    Tour(visit, assets.path()).run();
    return {};
} catch (const std::exception& fault) {
    return fault.what();
}

bool DamageCommand::run() const {
    // The visits keep a pointer to this store, so it has to outlive them.
    PictureStore pictures;
    auto usersByFile = findUsers(pictures);
    std::erase_if(usersByFile, [this](const auto& entry) { return !entry.first.starts_with(only); });
    fmt::print("{} files\n", usersByFile.size());

    Trials trials(jobs);
    // A fixed seed, so that repeated runs pick the same screens.
    std::mt19937 dice(1);
    for (auto& [file, users] : usersByFile) {
        std::ranges::shuffle(users, dice);
        // Must follow the shuffle and be stable: screens that show the file come first, in random
        // order among themselves.
        std::ranges::stable_sort(users, {}, &User::use);
        for (const User& user : std::span(users).first(std::min(users.size(), screensAFile))) {
            trials.start(user.visit, file, Damage::Missing);
            trials.start(user.visit, file, Damage::Truncated);
        }
    }
    return trials.finish();
}

}  // namespace zentaqo
