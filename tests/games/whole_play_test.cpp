/*
 * Lets autoplay play every game to its end on four screens and expects nothing to report, and
 * checks that the playroom notes a picture decoded too late.
 */
#include <gmock/gmock.h>

#include "autoplay/play.h"

namespace zentaqo {
namespace {

class WholePlay : public testing::TestWithParam<int> {};

TEST_P(WholePlay, ReachesTheEndDialogOnEveryShapeOfScreen) {
    const int number = GetParam();
    const std::array<PlayroomOptions, 4> screens{{{1024, 768}, {1280, 720}, {1600, 720}, {1600, 720, true}}};
    // Seeds differ between plays yet stay the same from run to run: game 3 uses 31 to 34 and game
    // 4 uses 41 to 44.
    for (unsigned seed = 10 * number; PlayroomOptions options : screens) {
        options.seed = ++seed;
        Playroom room(options);
        room.launch();
        EXPECT_THAT(playGame(room, number), testing::IsEmpty())
            << "autoplay play --game " << number << " --size " << options.width << "x" << options.height
            << " --seed " << seed << (options.notch ? " --notch" : "");
    }
}

TEST(Playroom, NoticesAPictureThatIsDecodedInPlainSight) {
    Playroom room;
    room.launch();
    Child child(room);
    ASSERT_TRUE(openGrid(child));
    // Only this one is loaded ahead, so of the two pictures used in the step just bg_2 may be
    // reported.
    room.engine.assets().preload("res/bg/bg_1.png");
    room.step([&] {
        for (const char* path : {"res/bg/bg_1.png", "res/bg/bg_2.png"}) room.engine.assets().texture(path);
    });
    EXPECT_THAT(room.decodedLate, testing::ElementsAre(testing::EndsWith("bg_2.png")));
}

INSTANTIATE_TEST_SUITE_P(Game, WholePlay, testing::Range(1, gameCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zentaqo
