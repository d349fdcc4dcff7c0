// The launcher as a user meets it: what it prints and how it exits.
#include <gmock/gmock.h>

#include <set>

#include "platform/media_folder.h"

namespace zentaqo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

// Runs the launcher through the shell in a folder of its own, so a relative path such as "nowhere"
// leads to nothing. The display variables are removed first and the caller's environment is added
// after, which gives the same result on a desktop and on a server and still lets a case set
// SDL_VIDEODRIVER. Arguments go to the shell unquoted, so a path with spaces must bring its own
// quotes.
Outcome launch(const std::string& environment, const std::string& arguments,
               const std::string& launcher = ZENTAQO_LAUNCHER) {
    const MediaFolder folder;
    const std::string command =
        "cd " + folder.path.string() +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " + environment + " '" +
        launcher + "' " + arguments + " >out 2>errors";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, where an exit with 1 reads as 256; the macro takes the code
    // out of it.
    return {WEXITSTATUS(status), folder.read("out"), folder.read("errors")};
}

TEST(Launcher, TellsItsOptionsAndVersionWithoutADisplay) {
    for (const auto& [option, answer] :
         {std::pair{"--help", ".*--size WxH.*"}, {"--version", "Zentaqo [0-9.]+\n"}}) {
        const Outcome outcome = launch("", option);
        EXPECT_EQ(outcome.status, 0);
        // The pattern has to match the whole output; its dots match line breaks too, so the help
        // may have many lines.
        EXPECT_THAT(outcome.out, MatchesRegex(answer));
    }
}

TEST(Launcher, SaysInOneLineWhyItCannotStart) {
    const std::string assets = "--assets '" ZENTAQO_ASSETS "'";
    // Environment, arguments and the expected reason. The later cases get further into the start:
    // with the dummy driver SDL has a display, and only OpenGL is lacking.
    const std::string cases[][3] = {
        {"", "--louder", "--louder"},
        {"", "--size big", "WxH"},
        {"", "--assets nowhere", "no game assets in [^\n]*nowhere"},
        {"", assets, "no display"},
        {"SDL_VIDEODRIVER=dummy", assets, "OpenGL ES 2"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        const Outcome outcome = launch(environment, arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        // Neither wildcard matches a line break, so a second line of output fails the test.
        EXPECT_THAT(outcome.errors, MatchesRegex("zentaqo: [^\n]*" + reason + "[^\n]*\n"));
    }
}

// What "cmake --install" leaves is a game of its own: it finds its assets from wherever it is started,
// and a desktop shows it with its name and icon.
TEST(Launcher, RunsFromWhereItIsInstalled) {
    const MediaFolder prefix;
    const std::string install = "'" ZENTAQO_CMAKE "' --install '" ZENTAQO_BUILD "' --prefix " +
                                prefix.path.string() + " >" + (prefix.path / "log").string();
    ASSERT_EQ(std::system(install.c_str()), 0) << prefix.read("log");

    const Outcome outcome = launch("", "", (prefix.path / "bin/zentaqo").string());
    // Reaching the complaint about the display proves that the assets were found, since missing
    // ones are reported before it.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, MatchesRegex("zentaqo: [^\n]*no display[^\n]*\n"));

    // All that was baked, less the baker's own ledger of what it made.
    const auto filesUnder = [](const std::filesystem::path& folder) {
        // A set, because directories are listed in no fixed order.
        std::set<std::filesystem::path> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path name = file.path().lexically_relative(folder);
            // Only the first part of the path counts: ".x/a" is left out, while "res/.x" would be
            // compared.
            if (!name.begin()->string().starts_with('.')) files.insert(name);
        }
        return files;
    };
    EXPECT_EQ(filesUnder(prefix.path / "share/zentaqo"), filesUnder(ZENTAQO_ASSETS));

    const std::string entry = prefix.read("share/applications/zentaqo.desktop");
    EXPECT_THAT(entry, HasSubstr("\nExec=\"" + (prefix.path / "bin/zentaqo").string() + "\"\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=zentaqo\n"));
    EXPECT_TRUE(exists(prefix.path / "share/icons/hicolor/256x256/apps/zentaqo.png"));
}

}  // namespace
}  // namespace zentaqo
