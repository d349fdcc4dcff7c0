/*
 * Plays the wheel game, in which six babies are dragged into six cabins. The fixture keeps babies
 * and cabins in the order they were found at the start, and the tests go by those indices even
 * after a baby has moved into a cabin. Drags are aimed by the baby's chest, since that decides
 * which cabin takes it.
 */
#include <set>

#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count6Test : public GameTest {
protected:
    void SetUp() override {
        startGame(6);
        babies = child.skeletons("res/anim/items/baby");
        cabins = child.sprites("res/game/wheel/wheel_box_");
    }

    Vec2 chestOf(int baby) const { return boxOf(*babies.at(baby)).at(0.5f, 0.3f); }
    Vec2 middleOf(int cabin) const { return centreOf(*cabins.at(cabin)); }
    bool isEnlarged(int cabin) const { return cabins.at(cabin)->scale() > 1.05f; }
    // A seated baby becomes a child of its cabin, so the parent tells where it sits.
    bool sitsIn(int baby, int cabin) const { return babies.at(baby)->parent() == cabins.at(cabin).get(); }

    std::vector<Seen<SkeletonNode>> babies;
    std::vector<Seen<Sprite>> cabins;
};

TEST_F(Count6Test, ABabyLetGoBesideTheWheelOrOverATakenCabinGoesBack) {
    child.drag(chestOf(0), middleOf(2));
    EXPECT_TRUE(sitsIn(0, 2));
    EXPECT_TRUE(boxOf(*cabins[2]).contains(centreOf(*babies[0])));

    const Vec2 rest = placeOf(*babies[1]);
    // The first point lies beside the wheel, the second is cabin 2, which baby 0 already holds.
    for (const Vec2 wrong : {child.view().at(0.1f, 0.6f), middleOf(2)}) {
        child.press(chestOf(1));
        EXPECT_EQ(babies[1]->animation(), "Baby_Happy");
        child.slideTo(wrong);
        child.lift();
        EXPECT_EQ(placeOf(*babies[1]), rest);
        EXPECT_EQ(babies[1]->animation(), "Baby_Hi");
    }
    EXPECT_EQ(heard("res/snd/pop.mp3"), 2);
    EXPECT_EQ(counted(), std::vector{1});
}

TEST_F(Count6Test, TheCabinUnderTheBabysChestGrowsAndHandsOverWithinOneMove) {
    const Vec2 balloon = boxOf(*babies[0]).at(0.5f, 0.9f);
    // The finger holds the balloon, 0.6 of the box's height above the chest. Adding this offset to
    // a target brings the chest there instead of the finger.
    const Vec2 grip = balloon - chestOf(0);
    child.press(balloon);
    child.slideTo(middleOf(0) + grip, 0);
    EXPECT_TRUE(isEnlarged(0));
    child.slideTo(middleOf(0) + grip + Vec2{5, 5});
    EXPECT_EQ(heard("res/snd/tap.mp3"), 2) << "once for the baby and once for the cabin";

    // Goes from cabin 0 to cabin 5 in a single move, so one must shrink and the other grow in the
    // same step.
    child.slideTo(middleOf(5) + grip, 0);
    EXPECT_FALSE(isEnlarged(0));
    EXPECT_TRUE(isEnlarged(5));
    child.lift();
    EXPECT_TRUE(sitsIn(0, 5));
}

TEST_F(Count6Test, ASecondFingerTakesNothingWhileABabyIsHeld) {
    const Vec2 rest = placeOf(*babies[1]);
    child.press(chestOf(0));
    child.slideTo(middleOf(0));
    child.press(chestOf(1), 1);
    child.slideTo(middleOf(1), 0.1f, 1);
    child.lift(1);
    EXPECT_EQ(placeOf(*babies[1]), rest);
    EXPECT_TRUE(counted().empty());

    child.lift();
    EXPECT_TRUE(sitsIn(0, 0));
}

TEST_F(Count6Test, WaitingBabiesWaveOrRestWhileASeatedOneStaysHappy) {
    child.drag(chestOf(0), middleOf(0));
    std::set<std::pair<std::string, float>> seen;
    for (int second = 0; second < 10; ++second) {
        child.wait(1);
        EXPECT_EQ(babies[0]->animation(), "Baby_Happy");
        for (int i = 1; i < 6; ++i) seen.emplace(babies[i]->animation(), babies[i]->timeScale());
    }
    // Equality asks for both pairs to have been seen in the ten seconds, and for no other pair of
    // animation and speed.
    EXPECT_EQ(seen, (decltype(seen){{"Baby_Hi", 1.5f}, {"Baby_Idle", 2.f}}));
}

TEST_F(Count6Test, TheFullWheelTurnsWithItsCabinsUpright) {
    const auto wheel = child.sprite("res/game/wheel/wheel_main");
    for (int i = 0; i < 6; ++i) {
        // Checked before each placement, as the wheel must stand still until the sixth baby is
        // seated.
        EXPECT_EQ(wheel->rotation(), 0);
        child.drag(chestOf(i), middleOf(i));
    }
    child.wait(3);
    EXPECT_NEAR(wheel->rotation(), 135, 3);
    // An upright cabin's y axis has no sideways part. One that turned along by 135 degrees would
    // show about 0.7 at scale 1.
    for (const auto& cabin : cabins) EXPECT_NEAR(cabin->toWorldTransform().yAxis.x, 0, 0.001f);
}

}  // namespace
}  // namespace zentaqo
