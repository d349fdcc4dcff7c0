/*
 * Shoots at meteorites that drift left towards a spaceship in game 18, and checks beam, burst,
 * count and the sky behind them. As the targets move, a test first waits until the oldest has come
 * far enough and then touches the place where it is at that moment. Shots are counted by their
 * sound, so a touch that does nothing shows as an unchanged number. The last tests play to the
 * reward and look at what happens on screen afterwards.
 */
#include <gmock/gmock.h>

#include "engine/layers.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Count18 : public GameTest {
protected:
    Count18() : GameTest({.width = 1024, .height = 768}) {}

    void SetUp() override { startGame(18, 0); }

    std::vector<Seen<Sprite>> meteorites() const { return child.sprites("res/game/spaceship/meteorite_"); }
    /// The oldest meteorite, once it is left of `fraction` of the width.
    Seen<Sprite> waitForMeteoriteAt(float fraction) {
        child.waitUntil([&] {
            return !meteorites().empty() && placeOf(*meteorites().front()).x < fraction * child.view().width;
        });
        // If the wait ended with an empty sky, at(0) throws instead of reading past the list.
        return meteorites().at(0);
    }
    int shots() const { return heard("res/snd/thunder.mp3"); }
};

TEST_F(Count18, TheBeamJoinsNoseAndMeteoriteWhichBurstsAndThenCounts) {
    const auto meteorite = waitForMeteoriteAt(0.6f);
    child.tap(placeOf(*meteorite));
    // Read after the tap, where the hit meteorite has stopped, and kept as a value because its
    // node is gone when the explosion is compared with it.
    const Vec2 halted = placeOf(*meteorite);
    const auto beam = child.sprite("res/game/effect/magic_");
    ASSERT_TRUE(beam);
    const Rect ship = boxOf(*child.skeleton("res/game/spaceship/spaceship"));
    EXPECT_LT(distance(placeOf(*beam), ship.at(1, 0.5f)), 15);
    // The beam's far end lies 3.3 % beyond its content height; toWorld carries that point through
    // the beam's own turn and scale.
    EXPECT_LT(distance(beam->toWorld(beam->contentSize().at(0.5f, 1.033f)), halted), 0.1f);

    child.wait(0.2f);
    const auto explosion = child.skeleton("res/game/spaceship/explosion");
    ASSERT_TRUE(explosion);
    EXPECT_EQ(placeOf(*explosion), halted);
    EXPECT_FALSE(meteorite);
    EXPECT_THAT(counted(), IsEmpty());

    child.wait(0.5f);
    EXPECT_THAT(counted(), ElementsAre(1));
    EXPECT_FALSE(beam || explosion);
}

TEST_F(Count18, OnlyTheFirstFingerShootsWhereItLiftsAndOneShotAtATime) {
    const auto first = waitForMeteoriteAt(0.5f);
    const auto second = meteorites().at(1);
    child.press(child.view().at(0.1f, 0.5f));
    child.press(placeOf(*first), 1);
    child.lift(1);
    EXPECT_EQ(shots(), 0);

    // The first finger went down elsewhere, so a shot now shows that the place of the lift
    // decides.
    child.slideTo(placeOf(*first), 0.05f);
    child.lift();
    EXPECT_EQ(shots(), 1);
    child.tap(placeOf(*second));
    EXPECT_EQ(shots(), 1);
    // Long enough for the first shot to be over; the same tap was ignored just before.
    child.wait(0.35f);
    child.tap(placeOf(*second));
    EXPECT_EQ(shots(), 2);
}

TEST_F(Count18, AMeteoriteBehindTheNoseIsSafeAndGoesOnceItIsOutOfSight) {
    const auto meteorite = waitForMeteoriteAt(0.35f);
    child.tap(placeOf(*meteorite));
    EXPECT_EQ(shots(), 0);

    waitForMeteoriteAt(0);
    // Its place has crossed the left edge, yet the meteorite must not vanish while part of it may
    // still show.
    EXPECT_TRUE(meteorite);
    child.wait(1.5f);
    EXPECT_FALSE(meteorite);
}

TEST_F(Count18, TheHintHandPressesOnAMovingMeteorite) {
    ASSERT_TRUE(child.waitUntil([&] { return static_cast<bool>(child.sprite("res/menu/hand_1")); }, 5));
    child.wait(0.2f);
    child.tap(placeOf(*child.sprite("res/menu/hand_")));
    EXPECT_EQ(shots(), 1);
}

TEST_F(Count18, TheSkyNeverRunsOut) {
    for (int second = 0; second < 65; ++second) {
        std::vector<Rect> tiles;
        for (const auto& tile : child.sprites("res/game/spaceship/bg_")) tiles.push_back(boxOf(*tile));
        // Sorted by place, because the order of the nodes need not follow it. The leftmost tile
        // must then cover the left edge, the next must join it without a gap and reach the right
        // edge.
        std::ranges::sort(tiles, {}, &Rect::x);
        ASSERT_LE(tiles.at(0).x, 0.1f) << second;
        ASSERT_NEAR(tiles.at(0).right(), tiles.at(1).x, 0.1f) << second;
        ASSERT_GE(tiles.at(1).right(), child.view().width) << second;
        child.wait(1);
    }
}

TEST_F(Count18, AtTheEndTheShipLeavesEvenANarrowScreenAndNoMeteoriteFollows) {
    ASSERT_TRUE(playUntilReward(child, 18));
    const auto stragglers = meteorites().size();
    child.wait(4);
    EXPECT_GT(boxOf(*child.skeleton("res/game/spaceship/spaceship")).x, child.view().width - 1);
    EXPECT_EQ(meteorites().size(), stragglers);
}

TEST_F(Count18, TheNightOfTheFireworksDoesNotScrollAwayWithTheSky) {
    // Not every play ends with fireworks, so up to 20 are tried and the first that shows a
    // ColorLayer decides.
    for (int play = 0; play < 20; ++play) {
        ASSERT_TRUE(playUntilReward(child, 18));
        for (const Node* node : child.everything()) {
            if (!dynamic_cast<const ColorLayer*>(node)) continue;
            EXPECT_EQ(boxOf(*node).origin(), Vec2{});
            return;
        }
        child.wait(12);
        startGame(18, 0);
    }
    FAIL() << "no play ended with fireworks";
}

}  // namespace
}  // namespace zentaqo
