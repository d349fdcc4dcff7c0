/*
 * Checks how items are scattered over the snake's field and how the snake crawls, swallows and
 * grows. The scatter tests call scatterItems directly with several view sizes, while the others
 * steer the head with a finger in a started game. Movement is measured from the head's place
 * before and after, since the snake stops when the steering finger lifts.
 */
#include <algorithm>

#include "games/count12/scatter.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count12Test : public GameTest {
protected:
    void SetUp() override { startGame(12, 1.1f); }

    const Sprite& head() const { return *child.sprite("res/game/snake/head_"); }
    const SnakeGrid grid{child.view()};
};

TEST_F(Count12Test, ItemsKeepClearOfEachOtherTheSnakeTheEdgesAndTheDial) {
    for (const Size view : {Size{1080, 1080}, Size{1440, 1080}, Size{2400, 1080}}) {
        const SnakeGrid cells(view);
        // On a view 1080 high this puts the dial 162 units from both the right and the top edge.
        const Vec2 dial{view.width - 162, 918};
        // Two cells stay free at each side and a tenth of the height at top and bottom: 108 + 864
        // = 972.
        const Rect field{2 * cells.cellW, 108, view.width - 4 * cells.cellW, 864};
        for (int round = 0; round < 20; ++round) {
            const auto points = scatterItems(cells, 12, dial);
            ASSERT_EQ(points.size(), 12u);
            for (const Vec2 point : points) {
                EXPECT_TRUE(field.contains(point));
                EXPECT_GE(distance(point, dial), 216);
                EXPECT_GT(std::abs(point.x - cells.centreOf(cells.cols / 2, 0).x), 1.5f * cells.cellW);
                // The point itself is at distance 0, so a count of one means no neighbour. Using
                // 1.99 instead of 2 keeps rounding from failing points exactly two cells apart.
                const auto isNear = [&](Vec2 other) { return distance(point, other) < 1.99f * cells.cellW; };
                EXPECT_EQ(std::ranges::count_if(points, isNear), 1);
            }
        }
    }
}

TEST_F(Count12Test, ScatteringEndsOnAViewWithNoRoom) {
    // On these widths the spacing can't be kept, so just the number of items and the fact that the
    // call returns are checked.
    for (const float width : {20.f, 216.f, 380.f, 440.f})
        EXPECT_EQ(scatterItems(SnakeGrid({width, 1080}), 12, {width - 162, 918}).size(), 12u) << width;
}

TEST_F(Count12Test, TheHeadCrawlsAScreenHeightASecondToTheFirstFingerAndStopsWhenItLifts) {
    const Vec2 start = placeOf(head());
    child.press({start.x, 0});
    // The second finger pulls to the right. An unchanged x at the end shows that it never steered.
    child.press(start + Vec2{400, 0}, 1);
    child.slideTo(start + Vec2{400, 100}, 0.2f, 1);
    child.lift(1);
    child.wait(0.05f);
    child.lift();
    child.wait(0.5f);
    EXPECT_FLOAT_EQ(placeOf(head()).x, start.x);
    EXPECT_NEAR(start.y - placeOf(head()).y, 0.3f * child.view().height, 20);
    EXPECT_FLOAT_EQ(head().rotation(), 180);
}

TEST_F(Count12Test, ASwallowHoldsTheSnakeAndIgnoresAFingerPutDownMeanwhile) {
    child.press(placeOf(*child.sprite("res/game/snake/item_")));
    ASSERT_TRUE(child.waitUntil([&] { return heard("res/snd/eat_banana.mp3") == 1; }));
    const Vec2 there = placeOf(head());
    child.lift();
    // This finger goes down during the swallow and stays ignored for its whole touch, even though
    // the count arrives while it is still sliding.
    child.press({400, 20});
    child.wait(0.2f);
    EXPECT_TRUE(counted().empty()) << "the bulge has not reached the tail";

    child.slideTo({900, 20}, 1);
    EXPECT_EQ(placeOf(head()), there);
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count12Test, TheFedSnakeHasTwelveMorePartsAndWandersOnInOnePiece) {
    ASSERT_TRUE(playUntilReward(child, 12));
    child.wait(10);
    const Vec2 before = placeOf(head());
    child.wait(1);
    EXPECT_NE(placeOf(head()), before);

    const auto parts = child.sprites("res/game/snake/body_");  // from the tail to the neck
    // Four parts at the start and twelve items eaten make sixteen.
    ASSERT_EQ(parts.size(), 16u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part is compared with the next one in the list, and the last with the head. The gap
        // may be one cell at most.
        const Sprite& leader = i + 1 < parts.size() ? *parts[i + 1] : head();
        EXPECT_LE(distance(placeOf(*parts[i]), placeOf(leader)), grid.cellW + 0.01f);
        EXPECT_FLOAT_EQ(parts[i]->scale(), head().scale());
        EXPECT_NE(parts[i]->picture(), leader.picture());
    }
}

}  // namespace
}  // namespace zentaqo
