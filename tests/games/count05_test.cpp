/*
 * Plays the starfish puzzle, in which loose arms are dragged into the slots of a picture. Slots
 * come from the scene's own table and are turned into world positions, so the tests follow the
 * picture wherever the layout puts it. The last test takes the plain fixture instead, to touch the
 * game during its opening.
 */
#include "engine/text.h"
#include "games/count05/count05_scene.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count5Test : public GameTest {
protected:
    void SetUp() override { startGame(5); }

    const Sprite& picture() const { return *child.sprite("res/game/starfish/starfish.png"); }
    const Sprite& arm(int index) const { return *child.sprite(concat("res/game/starfish/starfish_", index)); }
    Vec2 slot(int index) const { return picture().toWorld(Count5Scene::pieceSlots.at(index)); }
    void carry(int index, Vec2 to) { child.drag(placeOf(arm(index)), to, 0.1f); }
};

TEST_F(Count5Test, ThreeArmsFlyToTheLeftOfThePictureAndTwoToTheRight) {
    int left = 0;
    int right = 0;
    for (int i = 0; i < Count5Scene::armCount; ++i) {
        // Each comparison adds 0 or 1, so an arm that overlaps the picture's side is missing from
        // the sums.
        left += placeOf(arm(i)).x < boxOf(picture()).x;
        right += placeOf(arm(i)).x > boxOf(picture()).right();
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 2);
}

TEST_F(Count5Test, AnArmSnapsInOnlyNearItsOwnSlotAndThenStays) {
    const float reach = 0.075f * child.view().height;
    const Vec2 rest = placeOf(arm(0));
    // The third point is 0.8 of the reach away on both axes, about 1.13 in a straight line. It
    // must fail although each axis alone would pass, so the reach is a circle.
    for (const Vec2 wrong : {slot(1), slot(0) + Vec2{reach + 1, 0}, slot(0) + Vec2{0.8f, 0.8f} * reach}) {
        carry(0, wrong);
        EXPECT_EQ(placeOf(arm(0)), rest);
    }
    EXPECT_EQ(heard("res/snd/pin_true.mp3"), 3);
    EXPECT_TRUE(counted().empty());

    // One unit inside the reach is enough, and the arm then lies exactly on its slot.
    carry(0, slot(0) + Vec2{reach - 1, 0});
    EXPECT_EQ(placeOf(arm(0)), slot(0));
    child.press(slot(0));
    child.slideTo(rest);
    EXPECT_EQ(placeOf(arm(0)), slot(0)) << "a placed arm cannot be picked up again";
    child.lift();
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count5Test, ASecondFingerTakesNothingWhileAnArmIsHeld) {
    const Vec2 rest = placeOf(arm(1));
    child.press(placeOf(arm(0)));
    child.press(rest, 1);
    child.slideTo(slot(1), 0.1f, 1);
    child.lift(1);
    EXPECT_EQ(placeOf(arm(1)), rest);

    child.slideTo(slot(0));
    child.lift();
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count5Test, TheFifthArmBringsTheStarfishToLifeInThePuzzlesPlace) {
    const Rect puzzle = boxOf(picture());
    // Arm 2 is kept back to show that four arms do not yet bring the skeleton.
    for (const int i : {3, 0, 4, 1}) carry(i, slot(i));
    EXPECT_FALSE(child.skeleton("res/anim/items/starfish"));
    carry(2, slot(2));

    EXPECT_TRUE(child.sprites("res/game/starfish/").empty());
    const auto starfish = child.skeleton("res/anim/items/starfish");
    ASSERT_TRUE(starfish);
    EXPECT_LT(distance(centreOf(*starfish), puzzle.centre()), 0.05f * puzzle.height);
    EXPECT_NEAR(boxOf(*starfish).width, puzzle.width, 0.1f * puzzle.width);
    EXPECT_EQ(starfish->animation(), "Tap_0");
    child.wait(2);
    EXPECT_EQ(starfish->animation(), "Idle");
}

TEST_F(GameTest, Count5TakesNoArmBeforeItHasFlownHoweverLongTheFrames) {
    startGame(5, 0);
    // After two steps of a whole second arm 0 still lies in its slot, where a touch could pass for
    // placing it.
    for (int frames = 0; frames < 2; ++frames) room.engine.step(1);
    const Vec2 stillInSlot = placeOf(*child.sprite("res/game/starfish/starfish_0"));
    room.engine.touchBegan(0, stillInSlot);
    room.engine.touchEnded(0, stillInSlot);
    EXPECT_TRUE(counted().empty());
}

}  // namespace
}  // namespace zentaqo
