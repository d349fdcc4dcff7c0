/*
 * Picks fruits from a tree in game 20 and drops them into a basket. Each test calls start itself,
 * because one of them has to begin while the fruits still grow. A fruit keeps its sprite when it
 * is carried, sent back or put in the basket, so the stored handles let a test compare place, z
 * and scale before and after.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Count20 : public GameTest {
protected:
    void start(float seconds = 2) {
        startGame(20, seconds);
        basket = child.sprite("res/game/harvest/basket");
        fruits = child.sprites("res/game/harvest/fruit_");
    }
    bool isLit() const { return static_cast<bool>(child.sprite("res/game/harvest/light")); }

    Seen<Sprite> basket;
    std::vector<Seen<Sprite>> fruits;
};

TEST_F(Count20, TwentyFruitsOfOneKindHangOnSpotsOfTheirOwn) {
    start();
    std::set<std::pair<float, float>> spots;
    for (const auto& fruit : fruits) {
        spots.emplace(placeOf(*fruit).x, placeOf(*fruit).y);
        EXPECT_EQ(fruit->picture(), fruits[0]->picture());
    }
    EXPECT_EQ(spots.size(), 20);
}

TEST_F(Count20, TheFruitsCentreLightsTheBasketAndAMissGoesBackUnderItsLeaves) {
    start();
    const auto fruit = fruits.at(0);
    const Vec2 spot = placeOf(*fruit);
    // The finger takes the fruit 30 below its centre and keeps that offset. At the rim it is
    // therefore 32 or 28 below the edge, below it both times, and only the fruit's centre crosses.
    const Vec2 grip{0, -30};
    const Vec2 rim = boxOf(*basket).at(0.5f, 1);
    child.press(spot + grip);
    child.slideTo(rim + grip - Vec2{0, 2});
    EXPECT_TRUE(isLit());
    EXPECT_GT(fruit->z(), basket->z());
    child.slideTo(rim + grip + Vec2{0, 2});
    EXPECT_FALSE(isLit());

    child.lift();
    EXPECT_EQ(placeOf(*fruit), spot);
    // Checked without a wait: the fruit must be behind the leaves from the moment it is let go.
    EXPECT_LT(fruit->z(), child.sprite("res/game/harvest/tree_0s")->z());
    child.wait(1);
    EXPECT_THAT(room.audio.played, ElementsAre("res/snd/tap.mp3", "res/snd/pop.mp3"));
}

TEST_F(Count20, ASecondFingerPicksNothing) {
    start();
    child.press(placeOf(*fruits.at(0)));
    child.press(placeOf(*fruits.at(1)), 1);
    child.slideTo(centreOf(*basket), 0.3f, 1);
    child.lift(1);
    child.wait(1);
    EXPECT_THAT(counted(), IsEmpty());

    child.slideTo(centreOf(*basket));
    child.lift();
    EXPECT_FALSE(isLit());
    child.wait(0.6f);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(Count20, TwoFruitsInTheAirTakeASlotEach) {
    start();
    child.drag(placeOf(*fruits.at(0)), centreOf(*basket));
    // Short enough that the first fruit is still on its way when the second is let go, as the
    // empty count below confirms.
    child.wait(0.27f);
    child.drag(placeOf(*fruits.at(1)), centreOf(*basket), 0.05f);
    ASSERT_THAT(counted(), IsEmpty());

    child.wait(1);
    EXPECT_THAT(counted(), ElementsAre(1, 2));
    EXPECT_LT(distance(fruits[0]->position(), {120, 121}), 0.1f);
    // Slots are 70 apart, 120 and then 190; two fruits sent to the same slot would share one x.
    EXPECT_LT(distance(fruits[1]->position(), {190, 121}), 0.1f);
    EXPECT_LT(fruits[1]->z(), fruits[0]->z());
    EXPECT_LT(fruits[0]->z(), 0);
}

TEST_F(Count20, AFruitPickedWhileItGrowsGoesBackFullSize) {
    start(1.1f);
    child.press(placeOf(*fruits.at(0)));
    child.wait(1);
    child.lift();
    ASSERT_EQ(heard("res/snd/pop.mp3"), 1);
    // The second fruit was never touched and has grown undisturbed, so it gives the full size.
    EXPECT_FLOAT_EQ(fruits[0]->scale(), fruits[1]->scale());
}

}  // namespace
}  // namespace zentaqo
