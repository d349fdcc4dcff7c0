/*
 * Checks the hand that shows a child what to do. One suite copies the hand's drag in eight games
 * on two widths and expects one step of progress; the other gathers the ladybugs on a single point
 * and watches whether the hand appears.
 */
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
                         testing::Combine(testing::Values(2, 3, 5, 6, 8, 10, 17, 20),
                                          testing::Values(960, 1600)));

class LadybugHint : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(LadybugHint, TheHandNeverSeemsToPressTheNextButton) {
    startGame(GetParam());
    // Game 13 alone needs these four taps before the hint is tested; for game 19 the condition
    // ends the loop at once.
    for (int tap = 0; GetParam() == 13 && tap < 4; ++tap) {
        child.tap(centreOf(*child.skeleton("res/game/wp/wp_game")));
        child.wait(0.55f);
    }
    const auto seesHandWithLadybugsAt = [&](Vec2 point) {
        // Gathers anew at each look, so ladybugs that arrive during the wait are moved to the
        // point too.
        const auto gatherAndLook = [&] {
            for (const auto& bug : child.skeletons("res/game/wp/ladybug")) {
                auto& gathered = const_cast<SkeletonNode&>(*bug);
                gathered.pause();
                gathered.setPosition(point);
            }
            return static_cast<bool>(child.sprite("res/menu/hand_"));
        };
        return child.waitUntil(gatherAndLook, 13);
    };
    EXPECT_FALSE(seesHandWithLadybugsAt(centreOf(*child.sprite("res/menu/btn_next"))));
    // The counterpart in the open shows that the hint does come when nothing covers the ladybugs.
    EXPECT_TRUE(seesHandWithLadybugsAt({1300, 500}));
}

INSTANTIATE_TEST_SUITE_P(Game, LadybugHint, testing::Values(13, 19));

}  // namespace
}  // namespace zentaqo
