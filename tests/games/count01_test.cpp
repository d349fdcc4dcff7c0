/*
 * Plays the first game as a child would. Taps beside the food or before it is there must do
 * nothing, a tap on it counts once, and repeated plays must go through the different foods, each
 * with its own sound and delay.
 */
#include <set>

#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count1Test : public GameTest {
protected:
    Seen<SkeletonNode> food() const { return child.skeleton("res/anim/items/"); }
};

TEST_F(Count1Test, OnlyATapOnTheFoodCountsAndOnlyOnce) {
    startGame(1, 0);
    child.tap(child.view().at(0.5f, 0.5f));  // before there is any food
    child.wait(2);
    // A tenth of the box's width to the left of it, at half its height.
    const Vec2 beside = boxOf(*food()).at(-0.1f, 0.5f);
    child.tap(beside);
    child.wait(1);
    EXPECT_EQ(food()->animation(), "Idle");
    EXPECT_TRUE(counted().empty());

    child.press(beside, 1);  // a resting hand is no obstacle
    child.tap(centreOf(*food()));
    child.tap(centreOf(*food()));
    child.wait(1);
    EXPECT_EQ(food()->animation(), "Tap_1");
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count1Test, EachPlayBringsAnotherFoodWithItsOwnSoundAndTiming) {
    struct Bite {
        std::string sound;
        double countedAfter;
    };
    const std::map<std::string, Bite> bites{
        {"res/anim/items/banana.skel", {"res/snd/eat_banana.mp3", 0.5}},
        {"res/anim/items/apple.skel", {"res/snd/eat_apple.mp3", 0.25}},
        {"res/anim/items/egg.skel", {"res/snd/crack.mp3", 0.5}},
    };
    std::set<std::string> seen;
    std::string last;
    // Foods may alternate, as in banana, apple, banana, so up to twelve plays are allowed for all
    // three to turn up, and the loop ends as soon as they have.
    for (int play = 0; play < 12 && seen.size() < bites.size(); ++play) {
        startGame(1);
        const std::string file = food()->file();
        EXPECT_NE(file, last);
        seen.insert(last = file);

        child.tap(centreOf(*food()));
        const double tapped = room.clock;
        ASSERT_TRUE(child.waitUntil([&] { return !counted().empty(); }));
        EXPECT_NEAR(room.clock - tapped, bites.at(file).countedAfter, 0.04) << file;
        EXPECT_EQ(heard(bites.at(file).sound), 1) << file;
        ASSERT_TRUE(child.waitUntil([&] { return seesEndDialog(child); }));
        child.wait(1);
    }
    EXPECT_EQ(seen.size(), bites.size());
}

}  // namespace
}  // namespace zentaqo
