// The launcher as a user meets it: what it prints and how it exits.
#include <gmock/gmock.h>

#include "platform/media_folder.h"

namespace zentaqo {
namespace {

using testing::MatchesRegex;

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

Outcome launch(const std::string& environment, const std::string& arguments) {
    const MediaFolder folder;
    const std::string command =
        "cd " + folder.path.string() +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " + environment +
        " '" ZENTAQO_LAUNCHER "' " + arguments + " >out 2>errors";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), folder.read("out"), folder.read("errors")};
}

TEST(Launcher, TellsItsOptionsAndVersionWithoutADisplay) {
    for (const auto& [option, answer] :
         {std::pair{"--help", ".*--size WxH.*"}, {"--version", "Zentaqo [0-9.]+\n"}}) {
        const Outcome outcome = launch("", option);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.out, MatchesRegex(answer));
    }
}

TEST(Launcher, SaysInOneLineWhyItCannotStart) {
    const std::string assets = "--assets '" ZENTAQO_ASSETS "'";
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
        EXPECT_THAT(outcome.errors, MatchesRegex("zentaqo: [^\n]*" + reason + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace zentaqo
