/*
 * Plays the second game, in which a held sprinkler waters two flowers. The tests hold it at a
 * distance from a flower measured in its own widths and read the outcome from its tilt, its rain,
 * the running audio loops and the flower's animation. The finger stays down until it is lifted, so
 * each test sets how long the watering lasts.
 */
#include "app/settings.h"
#include "games/count02/sprinkler.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count2Test : public GameTest {
protected:
    void SetUp() override { startGame(2); }

    const Sprite& sprinkler() const { return *child.sprite("res/game/flower/sprinkler_"); }
    const SkeletonNode& flower(int index) const { return *child.skeletons("res/anim/items/").at(index); }
    bool isRaining() const { return sprinkler().childByTag(Sprinkler::rainTag)->isVisible(); }

    void pickUp() { child.press(placeOf(sprinkler())); }
    /// In one move, to that many sprinkler widths right of the flower.
    void holdBeside(int index, float widths, float height = 0.6f) {
        const float width = sprinkler().contentSize().width * sprinkler().scale();
        child.slideTo({placeOf(flower(index)).x + widths * width, height * child.view().height}, 0);
    }
};

TEST_F(Count2Test, RainsOnlyBesideAFlowerAndTowardsIt) {
    struct Case {
        int flower;
        float widths;
        float height;
        float tilt;  ///< 0: dry
    };
    // At -0.8 widths the sprinkler hangs left of the flower and must tilt by 40, at 0.7 it hangs
    // right and must tilt by -40. A distance of 0.6 is too near and 1.15 too far, while heights of
    // 0.29 and 0.86 stay dry at a distance that otherwise rains.
    const std::vector<Case> cases{
        {0, -0.8f, 0.6f, 40}, {0, 0.7f, 0.6f, -40}, {1, -0.7f, 0.6f, 40}, {1, 0.8f, 0.6f, -40},
        {0, 0.6f, 0.6f, 0},   {1, 1.15f, 0.6f, 0},  {0, 0.7f, 0.29f, 0},  {0, 0.7f, 0.86f, 0},
        {0, 1.0f, 0.6f, 40},  // within the left flower's reach, but in the right one's half
    };
    pickUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flower << " " << c.widths << " " << c.height);
        holdBeside(c.flower, c.widths, c.height);
        EXPECT_EQ(sprinkler().rotation(), c.tilt);
        EXPECT_EQ(isRaining(), c.tilt != 0);
        EXPECT_EQ(room.audio.loops.size(), c.tilt != 0 ? 1u : 0u);
        // The flip is compared only while it rains, when a positive tilt goes with a mirrored
        // picture.
        if (c.tilt != 0) {
            EXPECT_EQ(sprinkler().isFlippedX(), c.tilt > 0);
        }
    }
}

TEST_F(Count2Test, AFlowerGrowsOnlyWhileWateredAndCountsOnce) {
    const Vec2 rest = placeOf(sprinkler());
    pickUp();
    holdBeside(0, -0.8f);
    // Letting go as soon as the first step begins leaves that step to run out during the long
    // wait, with no water.
    ASSERT_TRUE(child.waitUntil([&] { return flower(0).animation() == "Step_1"; }));
    child.lift();
    EXPECT_LT(distance(placeOf(sprinkler()), rest), 0.1f);
    EXPECT_FALSE(isRaining() || sprinkler().isFlippedX());
    child.wait(10);
    EXPECT_EQ(flower(0).animation(), "Step_2") << "it finishes its step and waits at the start of the next";
    EXPECT_TRUE(counted().empty());

    // The second watering finds the flower already counted, so the list must stay at one entry.
    for (int watering = 0; watering < 2; ++watering) {
        pickUp();
        holdBeside(0, 0.7f);
        child.wait(5);
        child.lift();
        EXPECT_EQ(counted(), std::vector{1});
    }
    EXPECT_EQ(flower(1).animation(), "Seed");

    pickUp();
    holdBeside(1, 0.8f);
    ASSERT_TRUE(child.waitUntil([&] { return counted().size() == 2; }));
    EXPECT_LT(distance(placeOf(sprinkler()), rest), 0.1f) << "parked, though the finger is still down";
    EXPECT_TRUE(room.audio.loops.empty());
}

TEST_F(Count2Test, ASecondFingerNeitherMovesNorDropsTheSprinkler) {
    pickUp();
    holdBeside(0, 0.7f);
    const Vec2 held = placeOf(sprinkler());
    child.press(held, 1);
    child.slideTo(child.view().at(0.5f, 0.1f), 0.1f, 1);
    child.lift(1);
    EXPECT_EQ(placeOf(sprinkler()), held);
    EXPECT_TRUE(isRaining());
}

TEST_F(Count2Test, TheRainSoundsEvenWithEffectsOffAndEndsWithTheScene) {
    room.settings.setBool(keys::soundEnabled, false);
    pickUp();
    holdBeside(0, 0.7f);
    ASSERT_EQ(room.audio.loops.size(), 1u);

    constexpr int nextButtonTag = 2;
    // The second finger presses the button, because the first still holds the sprinkler and so
    // keeps the rain going until the scene ends.
    child.press(centreOf(*child.scene().childByTag(nextButtonTag)), 1);
    child.lift(1);
    ASSERT_TRUE(waitForScreen(child, "Count3Scene"));
    child.wait(1);
    EXPECT_TRUE(room.audio.loops.empty());
}

}  // namespace
}  // namespace zentaqo
