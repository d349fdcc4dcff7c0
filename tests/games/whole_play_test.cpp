#include <gmock/gmock.h>

#include "autoplay/play.h"

namespace zentaqo {
namespace {

class WholePlay : public testing::TestWithParam<int> {};

TEST_P(WholePlay, ReachesTheEndDialogOnEveryShapeOfScreen) {
    const int number = GetParam();
    const std::array<PlayroomOptions, 4> screens{{{1024, 768}, {1280, 720}, {1600, 720}, {1600, 720, true}}};
    for (unsigned seed = 10 * number; PlayroomOptions options : screens) {
        options.seed = ++seed;
        Playroom room(options);
        room.launch();
        EXPECT_THAT(playGame(room, number), testing::IsEmpty())
            << "autoplay play --game " << number << " --size " << options.width << "x" << options.height
            << " --seed " << seed << (options.notch ? " --notch" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Game, WholePlay, testing::Range(1, gameCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zentaqo
