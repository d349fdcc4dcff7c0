/*
 * Plays the third game, in which dogs and bowls of three sizes are dragged to houses. The tests
 * pick an item by its size, 0 being the smallest, set it down on a chosen point and read
 * positions, sounds and counts. Several of them touch an item while it is still moving, so the
 * lengths of their drags and waits are part of what they test.
 */
#include <algorithm>

#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count3Test : public GameTest {
protected:
    void SetUp() override { startGame(3); }

    // Ranks the sprites of a kind by their current scale and takes the one at that rank; a rank
    // beyond those found throws.
    const Sprite& ofSize(const std::string& kind, int sizeClass) const {
        auto sprites = child.sprites("res/game/dog/" + kind);
        std::ranges::sort(sprites, {}, [](const auto& sprite) { return sprite->scale(); });
        return *sprites.at(sizeClass);
    }
    const Sprite& house(int sizeClass) const { return ofSize("house", sizeClass); }
    const Sprite& dog(int sizeClass) const { return ofSize("dog", sizeClass); }
    const Sprite& bowl(int sizeClass) const { return ofSize("food", sizeClass); }

    std::vector<int> bowlsInSight() const {
        std::vector<int> sizes;
        for (int size = 0; size < 3; ++size) {
            // A bowl that is still below the screen, or only partly risen, has the lower edge of
            // its box under zero and is left out.
            if (boxOf(bowl(size)).y > 0) sizes.push_back(size);
        }
        return sizes;
    }
    /// Holds the item by its middle and sets its feet down on `point`.
    void carry(const Sprite& item, Vec2 point) {
        // The finger holds the middle, which is not the point that places the item, so the offset
        // between them is added. With the middle at (100, 80) and the place at (100, 50), a target
        // of (300, 200) means letting go at (300, 230).
        child.drag(centreOf(item), point + centreOf(item) - placeOf(item), 0.1f);
    }
    void takeHome(const Sprite& item, int sizeClass) {
        carry(item, centreOf(house(sizeClass)));
        // Leaves time for a bowl called up by the placement to arrive before the next step looks
        // for it.
        child.wait(0.6f);
    }
};

TEST_F(Count3Test, ADogStaysOnlyAtOrJustBelowTheHouseOfItsSize) {
    const Vec2 rest = placeOf(dog(0));
    const Rect box = boxOf(house(0));
    // Its own house refuses the dog too when it is set down 0.55 of the house's height below it or
    // 5% of the width past its right side. At 0.45 below, it is accepted further down.
    for (const Vec2 wrong :
         {centreOf(house(1)), centreOf(house(2)), box.at(0.5f, -0.55f), box.at(1.05f, 0.5f)}) {
        carry(dog(0), wrong);
        EXPECT_EQ(placeOf(dog(0)), rest);
    }
    EXPECT_EQ(heard("res/snd/pin_true.mp3"), 4);
    EXPECT_TRUE(bowlsInSight().empty());

    carry(dog(0), box.at(0.5f, -0.45f));
    EXPECT_NEAR(boxOf(dog(0)).x, box.centre().x, 0.1f);
    const Vec2 home = placeOf(dog(0));
    child.press(centreOf(dog(0)));
    child.slideTo(rest);
    EXPECT_EQ(placeOf(dog(0)), home) << "a placed dog cannot be picked up again";
}

TEST_F(Count3Test, EachPlacementCallsUpABowlAndAHouseCountsWhenItHasBoth) {
    const float vacated = placeOf(dog(1)).x;
    takeHome(dog(1), 1);
    ASSERT_EQ(bowlsInSight().size(), 1u);
    EXPECT_NEAR(placeOf(bowl(bowlsInSight()[0])).x, vacated, 0.1f);
    takeHome(dog(0), 0);
    EXPECT_EQ(bowlsInSight().size(), 2u);
    EXPECT_TRUE(counted().empty());

    const int first = bowlsInSight()[0];  // two are up, so this one is small or middle: its dog is home
    takeHome(bowl(first), first);
    EXPECT_EQ(counted(), std::vector{1});
    // The large house now has its bowl but no dog, so nothing new counts until dog 2 arrives.
    takeHome(bowl(2), 2);
    EXPECT_EQ(counted(), std::vector{1});
    takeHome(dog(2), 2);
    EXPECT_EQ(counted(), (std::vector{1, 2}));
}

TEST_F(Count3Test, TwoQuickPlacementsCallUpTwoBowlsEachIntoTheColumnItsDogLeft) {
    std::vector<float> vacated{placeOf(dog(1)).x, placeOf(dog(0)).x};
    carry(dog(1), centreOf(house(1)));
    const Sprite& second = dog(0);  // set down while the first bowl is still below the edge
    child.drag(centreOf(second), centreOf(house(0)) + centreOf(second) - placeOf(second), 0);
    child.wait(0.6f);

    std::vector<float> arrived;
    for (const int size : bowlsInSight()) arrived.push_back(placeOf(bowl(size)).x);
    // Both lists are sorted because it does not matter here which bowl rises in which column.
    std::ranges::sort(vacated);
    std::ranges::sort(arrived);
    EXPECT_EQ(arrived, vacated);
}

TEST_F(Count3Test, ASecondFingerTakesNothingWhileADogIsHeld) {
    const Vec2 rest = placeOf(dog(1));
    child.press(centreOf(dog(0)));
    child.press(centreOf(dog(1)), 1);
    child.slideTo(centreOf(house(1)), 0.1f, 1);
    child.lift(1);
    EXPECT_EQ(placeOf(dog(1)), rest);

    child.slideTo(centreOf(house(0)));
    child.lift();
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1);
}

TEST_F(Count3Test, ABowlCaughtInItsJumpStaysInTheHandAndGoesBackToTheGround) {
    carry(dog(0), centreOf(house(0)));
    // Presses the moment the whole bowl is above the edge, while its jump still has time to run. A
    // jump that went on would carry it out of the hand during the wait.
    ASSERT_TRUE(child.waitUntil([&] { return !bowlsInSight().empty(); }));
    const Sprite& caught = bowl(bowlsInSight()[0]);
    child.press(centreOf(caught));
    const Vec2 inHand = placeOf(caught);
    child.wait(1);
    EXPECT_EQ(placeOf(caught), inHand);
    child.lift();
    EXPECT_FLOAT_EQ(placeOf(caught).y, 0.05f * child.view().height);
}

// The build draws, in order: the house designs and their shuffle, the dog designs and theirs, the shuffle of
// the bowls, and last the bowls' picture.
TEST(Count3Draws, TheBowlsPictureIsDrawnAfterTheirOrder) {
    Playroom room;
    Child child{room};
    room.launch();
    ASSERT_TRUE(openGame(child, 3));
    ASSERT_TRUE(waitForPlay(child));
    // The last four values are 1, 1, 2 for the shuffle of the bowls and 0 for their picture. Taken
    // as places to swap with, 1, 1, 2 turns the sizes 0, 1, 2 into 1, 0, 2, and the 0 gives
    // food_1, as expected below.
    room.draws = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 1, 1, 2, 0};
    child.wait(1);
    EXPECT_TRUE(room.draws.empty());

    const auto byColumn = [&](const std::string& kind) {
        auto sprites = child.sprites("res/game/dog/" + kind);
        std::ranges::sort(sprites, {}, [](const auto& sprite) { return sprite->position().x; });
        return sprites;
    };
    const auto houses = byColumn("house_");
    ASSERT_EQ(houses.size(), 3U);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(houses[column]->picture(), "res/game/dog/house_" + std::to_string(column) + ".png");

    const auto bowls = byColumn("food_");
    ASSERT_EQ(bowls.size(), 3U);
    for (const auto& bowl : bowls) EXPECT_EQ(bowl->picture(), "res/game/dog/food_1.png");
    // Sizes 1, 0 and 2 from the left
    EXPECT_LT(bowls[1]->scale(), bowls[0]->scale());
    EXPECT_LT(bowls[0]->scale(), bowls[2]->scale());
}

// A stalled frame as the field is laid out lets the play begin while the last dog is still jumping in.
class Count3StalledTest : public Count3Test {
protected:
    void SetUp() override {
        startGame(3, 0);
        stallOneFrame();
        child.wait(1.85f);
    }
};

TEST_F(Count3StalledTest, ADogCaughtInItsJumpStaysInTheHandAndGoesBackToTheGround) {
    const float ground = 0.01f * child.view().height;
    const auto dogs = child.sprites("res/game/dog/dog_");
    // The highest dog is the one still in its jump, and the assertion after it stops the test if
    // all have landed.
    const Sprite& caught =
        **std::ranges::max_element(dogs, {}, [](const auto& dog) { return placeOf(*dog).y; });
    ASSERT_GT(placeOf(caught).y, ground + 1);
    child.press(centreOf(caught));
    ASSERT_EQ(heard("res/snd/pin_wrong.mp3"), 1) << "the dog is not in the hand";
    const Vec2 inHand = placeOf(caught);
    child.wait(1);
    EXPECT_EQ(placeOf(caught), inHand);
    child.lift();
    EXPECT_FLOAT_EQ(placeOf(caught).y, ground);
}

TEST_F(Count3Test, ABowlThatHasNotComeUpCannotBeTakenFromTheEdge) {
    const Sprite& waiting = bowl(1);
    // A waiting bowl hides with its top at the lower edge of the screen, so a press at height 0
    // just touches its box.
    ASSERT_NEAR(boxOf(waiting).top(), 0, 0.01f);
    child.press({centreOf(waiting).x, 0});
    child.slideTo(centreOf(house(1)));
    child.lift();
    EXPECT_EQ(heard("res/snd/pin_wrong.mp3"), 0);
    EXPECT_NEAR(boxOf(waiting).top(), 0, 0.01f);
}

}  // namespace
}  // namespace zentaqo
