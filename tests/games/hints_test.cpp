#include "support/game_test.h"

namespace zentaqo {
namespace {

class DragHint : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    DragHint() : GameTest({.width = std::get<1>(GetParam()), .height = 720}) {}
};

TEST_P(DragHint, AChildWhoCopiesTheHandExactlyGetsOn) {
    const int game = std::get<0>(GetParam());
    startGame(game);
    copyTheHand();
    child.wait(6);  // a flower takes its time
    child.lift();
    child.wait(1);
    // A house counts only once it has its bowl too.
    EXPECT_EQ(game == 3 ? heard("res/snd/pop.mp3") : std::ssize(counted()), 1);
}

INSTANTIATE_TEST_SUITE_P(GameAndWidth, DragHint,
                         testing::Combine(testing::Values(2, 3, 8, 10, 17), testing::Values(960, 1600)));

}  // namespace
}  // namespace zentaqo
