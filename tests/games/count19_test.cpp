/*
 * Taps ladybugs that crawl across the screen in game 19 and checks which one goes, when it counts
 * and how fast new ones come. The list of ladybugs runs from oldest to newest, and the helpers and
 * tests rely on that: a newcomer shows as a change at the back, and of two that overlap the later
 * entry is the newer.
 */
#include <algorithm>

#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count19Test : public GameTest {
protected:
    void SetUp() override { startGame(19, 0.6f); }

    /// The oldest first.
    std::vector<Seen<SkeletonNode>> bugs() const { return child.skeletons("res/game/wp/ladybug"); }
    Seen<SkeletonNode> waitForBug() {
        Seen<SkeletonNode> found;
        child.waitUntil([&] {
            for (const auto& bug : bugs()) {
                // The loop runs on after a match, so the newest ladybug well inside the view wins:
                // x from 200 to 1600, y from 200 to 880.
                if (Rect{200, 200, 1400, 680}.contains(placeOf(*bug))) found = bug;
            }
            return static_cast<bool>(found);
        });
        return found;
    }
    int spawnedWithin(float seconds) {
        int spawned = 0;
        Seen<SkeletonNode> newest = bugs().back();
        const auto countNewcomer = [&] {
            if (bugs().back().get() != newest.get()) ++spawned;
            newest = bugs().back();
            // Never satisfied on purpose, so the wait runs its full time and keeps looking for
            // newcomers.
            return false;
        };
        child.waitUntil(countNewcomer, seconds);
        return spawned;
    }
};

TEST_F(Count19Test, ATapCountsWhereTheFingerLiftsEvenWhileAnotherRests) {
    const auto bug = waitForBug();
    const Vec2 nowhere{-5000, 0};
    child.drag(placeOf(*bug), nowhere, 0.05f);
    EXPECT_EQ(heard("res/snd/tap.mp3"), 0);

    child.press({960, 5}, 1);
    child.press({960, 1075});
    child.slideTo(placeOf(*bug), 0.05f);
    child.lift();
    EXPECT_EQ(heard("res/snd/tap.mp3"), 1);

    child.slideTo(placeOf(*bugs().front()), 0.05f, 1);
    child.lift(1);  // too soon: the first is still on its way to the dial
    child.wait(1);
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count19Test, OfTwoLadybugsUnderTheFingerTheNewerGoes) {
    Seen<SkeletonNode> older;
    Seen<SkeletonNode> newer;
    const auto newestCoversAnother = [&] {
        const auto all = bugs();
        for (std::size_t i = 0; i < all.size(); ++i) {
            older = newer = all[i];
            for (std::size_t k = i + 1; k < all.size(); ++k) {
                // The last match stays, so newer ends as the newest ladybug over this spot, or
                // equals older when none covers it.
                if (boxOf(*all[k]).contains(placeOf(*older))) newer = all[k];
            }
            if (child.canTouch(placeOf(*older)) && newer.get() != older.get() &&
                distance(placeOf(*older), placeOf(*newer)) < 80)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(child.waitUntil(newestCoversAnother, 120));
    child.tap(placeOf(*older));
    EXPECT_TRUE(older);
    EXPECT_FALSE(newer);
}

TEST_F(Count19Test, LadybugsCrawlHeadFirstComeEverFasterUpToALimitAndLeave) {
    ASSERT_EQ(bugs().size(), 2u);
    const auto first = bugs().front();
    const Vec2 start = placeOf(*first);
    EXPECT_EQ(spawnedWithin(4), 2);
    // Stepping back from the ladybug by the distance it has come must lead to its start, which
    // holds only if it crawled straight the way its head points.
    EXPECT_LT(distance(first->ahead(-distance(start, placeOf(*first))), start), 1);

    // Longer frames make the long wait cheaper: 100 seconds take 2000 of them.
    room.frameSeconds = 0.05f;
    child.wait(100);
    EXPECT_FALSE(first);
    // Twenty in 14 seconds is one every 0.7, against one every 2 at the start.
    EXPECT_NEAR(spawnedWithin(14), 20, 1);
}

}  // namespace
}  // namespace zentaqo
