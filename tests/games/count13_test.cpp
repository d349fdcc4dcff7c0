/*
 * Plays the woodpecker game: four taps open the trunk, then the tongue catches ladybugs in the
 * cavity. The started game is driven by tapAndWait(), and the results are read from the tree's
 * picture, the bird's animation, the sounds and the number of bugs. Two tests build Cavity and
 * TrunkBug by hand, one with unusable stencils and one with a fixed list of random draws. Cavity
 * needs layOver() before seats are found or bugs are placed.
 */
#include <algorithm>

#include "games/count13/trunk_bug.h"
#include "support/bare_engine.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count13Test : public GameTest {
protected:
    void SetUp() override { startGame(13); }

    const SkeletonNode& bird() const { return *child.skeleton("res/game/wp/wp_game"); }
    std::vector<Seen<SkeletonNode>> bugs() const { return child.skeletons("res/game/wp/ladybug"); }
    Rect hole() const { return boxOf(*child.sprite("res/game/wp/hole")); }
    std::string mark() const { return child.sprite("res/game/wp/tree_")->picture(); }
    float tongueLength() const { return child.sprite("res/game/wp/tongue.png")->scale(); }

    // Taps made while the bird or its tongue is busy are lost, so the wait lets one action finish
    // before the next.
    void tapAndWait(Vec2 point) {
        child.tap(point);
        child.wait(0.55f);
    }
    void openTrunk() {
        for (int tap = 0; tap < 4; ++tap) tapAndWait(centreOf(bird()));
    }
    // Walks to the right in steps of 5 at half the hole's height and returns the first point
    // outside all the bugs' boxes. If there is none, the result is a zero point.
    Vec2 emptySpot() const {
        for (Vec2 spot = hole().at(0.15f, 0.5f); spot.x < hole().centre().x + 300; spot.x += 5) {
            if (std::ranges::none_of(bugs(), [&](auto& bug) { return boxOf(*bug).contains(spot); }))
                return spot;
        }
        return {};
    }
};

TEST_F(Count13Test, FourTapsOnTheBirdOrTheTrunkOpenItAndCatchNothing) {
    tapAndWait({100, 500});
    EXPECT_EQ(mark(), "res/game/wp/tree_0.png");

    child.tap(centreOf(bird()));
    // Two quick taps move the mark just one stage, from tree_0 to tree_2. The three spaced taps
    // below bring it to tree_8.
    tapAndWait(centreOf(bird()));  // the bird is busy
    EXPECT_EQ(mark(), "res/game/wp/tree_2.png");

    // While the trunk is closed, a tap where a bug sits counts for the trunk, so all thirteen bugs
    // remain.
    for (int tap = 0; tap < 3; ++tap) tapAndWait(placeOf(*bugs()[0]));
    EXPECT_EQ(mark(), "res/game/wp/tree_8.png");
    EXPECT_EQ(bird().animation(), "Nhin");
    EXPECT_EQ(bugs().size(), 13u);
    EXPECT_EQ(room.settings.getInt("Count13Scene_help", 0), 2) << "each stage arms its hint";

    tapAndWait(placeOf(*bugs()[0]));
    EXPECT_EQ(counted(), std::vector{1});
    EXPECT_EQ(bugs().size(), 12u);
    EXPECT_EQ(heard("res/snd/wp/mo.mp3"), 4);
}

TEST_F(Count13Test, ASecondFingerIsNotHeardWhileTheFirstIsDown) {
    const auto secondFingerOn = [&](Vec2 point) {
        child.press(point, 1);
        child.lift(1);
    };
    child.press({100, 500});
    secondFingerOn(centreOf(bird()));
    child.lift();
    child.wait(0.55f);
    EXPECT_EQ(heard("res/snd/wp/mo.mp3"), 0) << "the first finger missed, the second was not heard";

    // The same check again with the trunk open, where a second finger that was heard would catch a
    // bug.
    openTrunk();
    child.press({100, 500});
    secondFingerOn(placeOf(*bugs()[0]));
    child.lift();
    child.wait(0.55f);
    EXPECT_EQ(bugs().size(), 13u);
    EXPECT_EQ(heard("res/snd/wp/eat.mp3"), 0);
}

TEST_F(Count13Test, TheTongueComesBackEmptyFromTheCavityAndStaysInForTheBark) {
    openTrunk();
    // The corner of the hole's box is bark, not cavity, so the tongue must stay in.
    tapAndWait(hole().at(0.02f, 0.02f));
    tapAndWait(centreOf(bird()));
    EXPECT_EQ(heard("res/snd/wp/eat.mp3"), 0);

    const Vec2 spot = emptySpot();
    child.tap(spot);
    child.wait(0.3f);
    // The point is in the tongue picture's own coordinates and marks its tip, which has to reach
    // the tapped spot while the tongue is out.
    EXPECT_LT(distance(child.sprite("res/game/wp/tongue.png")->toWorld({700, 28}), spot), 10);
    tapAndWait(placeOf(*bugs()[0]));  // the tongue is busy
    EXPECT_EQ(bird().animation(), "Buon");
    EXPECT_EQ(tongueLength(), 0);
    EXPECT_TRUE(counted().empty());
}

TEST_F(Count13Test, LadybugsLeftAloneKeepWalkingInsideTheCavity) {
    // Twelve looks five seconds apart follow the bugs for a minute. The first must have moved each
    // time, and none may leave the hole.
    for (int look = 0; look < 12; ++look) {
        const Vec2 before = placeOf(*bugs()[0]);
        child.wait(5);
        EXPECT_NE(placeOf(*bugs()[0]), before);
        for (const auto& bug : bugs()) ASSERT_TRUE(hole().contains(placeOf(*bug)));
    }
}

TEST_F(Count13Test, WithAMissingOrTinyStencilThirteenAreSeatedAndNoneWalksOff) {
    Image tiny{.width = 12, .height = 12, .pixels = std::vector<Color>(144, black.withAlpha(0))};
    // Index 78 is row 6, column 6, the one solid pixel in an otherwise transparent stencil. The
    // other case has no pixels at all.
    tiny.pixels[6 * 12 + 6] = white;
    for (const Image& stencil : {Image{}, tiny}) {
        Cavity cavity(stencil);
        cavity.layOver({0, 0, 800, 700});
        Node layer;
        for (const Vec2 seat : cavity.findSeats(13)) layer.add<TrunkBug>({}, cavity, seat, 1080.f);
        ASSERT_EQ(layer.children().size(), 13u);

        // 400 steps of 0.1 make 40 seconds of walking.
        for (int step = 0; step < 400; ++step) layer.stepTree(0.1f);
        for (const auto& bug : layer.children()) EXPECT_TRUE(cavity.box().contains(bug->position()));
    }
}

// A seeded play shows the same field on every build only if each ladybug draws its size, colour and
// heading in this order.
class TrunkBugDraws : public BareEngine {};

TEST_F(TrunkBugDraws, SizeThenColourThenHeading) {
    Cavity cavity{Image{}};
    cavity.layOver({0, 0, 800, 700});
    // The constructor takes these from the front in order. The list must be empty afterwards, so a
    // draw left out would show.
    draws = {3, 5, 200};
    const TrunkBug bug(cavity, {400, 350}, 1080.f);
    EXPECT_EQ(bug.color(), (Color{0, 100, 245}));
    EXPECT_EQ(bug.rotation(), 200);
    EXPECT_TRUE(draws.empty());
}

}  // namespace
}  // namespace zentaqo
