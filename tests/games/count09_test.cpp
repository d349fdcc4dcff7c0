/*
 * Checks the game in which a gate breaks open and animals run in one after another, each to be
 * tapped once it waits. The animation name tells the stages apart: Run on the way in, Idle while
 * waiting, Jump after a good tap. Other tests take the gate away before play and compare the
 * drawing order of the finished scene.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GateGame : public GameTest {
protected:
    Seen<SkeletonNode> animal() const { return child.skeleton("res/game/sheep/"); }
};

TEST_F(GateGame, TheGateBreaksAndItsHalvesFallOutOfSight) {
    startGame(9, 1.1f);
    // Names are matched from their start, so the full name finds just the whole gate, while the
    // shorter one below finds the two halves.
    EXPECT_FALSE(child.sprite("res/bg/bg_8s.png"));
    const auto halves = child.sprites("res/bg/bg_8s");
    ASSERT_EQ(halves.size(), 2U);
    for (const auto& half : halves) EXPECT_LT(boxOf(*half).top(), 0);
}

TEST_F(GateGame, WithoutTheGateTheAnimalsStillCome) {
    room.launch();
    ASSERT_TRUE(openGame(child, 9));
    // The gate has to go after the scene opens and before play begins, or it could already have
    // cracked.
    room.engine.scene()->childByTag(0)->remove();
    ASSERT_TRUE(waitForPlay(child));
    child.wait(3);
    EXPECT_FALSE(child.sprite("res/bg/bg_8s"));
    EXPECT_EQ(heard("res/snd/crack.mp3"), 0);
    ASSERT_TRUE(animal());
    EXPECT_EQ(animal()->animation(), "Idle");
}

TEST_F(GateGame, OnlyTheFirstFingerOnTheWaitingAnimalCounts) {
    startGame(9, 2.5f);
    ASSERT_EQ(animal()->animation(), "Run");
    // This finger goes down while the animal is still running. Sliding and lifting on it later
    // must not turn the touch into a tap.
    child.press(centreOf(*animal()));
    child.wait(0.5f);
    child.slideTo(centreOf(*animal()));
    child.lift();
    EXPECT_THAT(counted(), IsEmpty()) << "a touch that began while it ran";

    child.press(child.view().at(0.7f, 0.5f));
    child.press(centreOf(*animal()), 1);
    child.lift(1);
    child.lift();
    EXPECT_THAT(counted(), IsEmpty()) << "a second finger, and a first that missed";

    child.tap(centreOf(*animal()));
    EXPECT_EQ(animal()->animation(), "Jump");
    // The animal is already jumping, so this second tap must add nothing to the count.
    child.tap(centreOf(*animal()));
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(GateGame, NineAnimalsComeNoTwoAlikeInARowAndStayBehindTheBarn) {
    startGame(9);
    ASSERT_TRUE(playUntilReward(child, 9));
    child.wait(3);

    const auto animals = child.skeletons("res/game/sheep/");
    ASSERT_EQ(animals.size(), 9U);
    for (std::size_t i = 1; i < animals.size(); ++i) {
        EXPECT_NE(animals[i]->file(), animals[i - 1]->file());
        EXPECT_LT(distance(placeOf(*animals[i]), placeOf(*animals[0])), 1);
    }

    const auto nodes = child.everything();
    // The index in the list of all nodes serves as depth, where a larger one is drawn further in
    // front.
    const auto depth = [&](const Node& node) { return std::ranges::find(nodes, &node) - nodes.begin(); };
    const auto barn = depth(*child.sprite("res/bg/bg_8u"));
    EXPECT_LT(depth(*animals.back()), barn);
    EXPECT_GT(depth(*child.sprite("res/game/balloon/")), barn);
}

}  // namespace
}  // namespace zentaqo
