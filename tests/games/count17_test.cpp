/*
 * Pulls vegetables out of the soil in game 17 and loads them on a wagon. The fixture finds out
 * which kind was planted and keeps one plant with its plot and root length, from which the helpers
 * measure the finger's path. A plant that comes free turns invisible and a second sprite with the
 * same picture hangs from the finger, so the tests tell the stages apart by visibility and by the
 * number of sprites.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Count17 : public GameTest {
protected:
    Count17() : GameTest({.width = 1024, .height = 768}) {}

    void SetUp() override {
        startGame(17);
        wagon = child.skeleton("res/game/farm/wag");
        for (const char* kind : {"res/game/farm/carrot", "res/game/farm/beet", "res/game/farm/radish"}) {
            if (child.sprite(kind)) planted = child.sprites(kind);
        }
        // A failed assertion leaves SetUp here, before planted[1] is read from a list that may be
        // too short.
        ASSERT_EQ(planted.size(), 17);
        vegetable = planted[1];
        plot = placeOf(*vegetable);
        // The plot is at soil level and the lower edge of the box is the tip of the root.
        rootLength = plot.y - boxOf(*vegetable).y;
    }

    void grab() { child.press(plot + toLeaves); }
    void pullOut() {
        grab();
        // One unit further than the root is long: a root of 50 takes the finger from 60 to 111
        // above the plot.
        child.slideTo(plot + toLeaves + Vec2{0, rootLength + 1});
    }
    bool standsInItsPlot() const {
        return vegetable->isVisible() && placeOf(*vegetable) == plot && vegetable->rotation() == 0 &&
               child.sprites(vegetable->picture()).size() == planted.size();
    }
    bool drawsPicture(const std::string& path) {
        const auto picture = room.engine.assets().texture(path);
        // Searches the batches of a freshly built draw list, so it tells what is really drawn and
        // not just which nodes exist.
        return std::ranges::any_of(room.engine.buildDrawList().batches(),
                                   [&](const Batch& batch) { return batch.state.texture == picture->gpu(); });
    }

    static constexpr Vec2 toLeaves{0, 60};
    Seen<SkeletonNode> wagon;
    std::vector<Seen<Sprite>> planted;
    Seen<Sprite> vegetable;
    Vec2 plot;
    float rootLength = 0;
};

TEST_F(Count17, OnlyWhatIsAboveTheSoilCanBeGrabbedAndByOneFinger) {
    child.tap(plot - Vec2{0, 5});
    EXPECT_EQ(heard("res/snd/button.mp3"), 0);

    grab();
    child.press(placeOf(*planted[2]) + toLeaves, 1);
    child.slideTo(centreOf(*wagon), 0.3f, 1);
    child.lift(1);
    EXPECT_THAT(room.audio.played, ElementsAre("res/snd/button.mp3"));
    EXPECT_TRUE(standsInItsPlot());
}

TEST_F(Count17, ASidewaysPullOrAPushSlipsAndThatFingerDoesNoMore) {
    // Measured from the plot while the grip is 60 above it, so {0, 40} pushes down by 20 and {90,
    // 20} pulls 90 sideways and 40 down.
    for (const Vec2 slip : {Vec2{90, 20}, Vec2{-90, 20}, Vec2{0, 40}}) {
        grab();
        child.slideTo(plot + Vec2{10, 80});
        EXPECT_FALSE(standsInItsPlot());
        child.slideTo(plot + slip);
        // Far enough to pull the plant out if the finger still held it.
        child.slideTo(plot + Vec2{0, 300});
        EXPECT_TRUE(standsInItsPlot());
        child.lift();
    }
    EXPECT_EQ(heard("res/snd/pop.mp3"), 0);
}

TEST_F(Count17, ComesFreeWithItsWholeRootAndHangsBelowTheFinger) {
    // Of length 1, since 0.36 + 0.64 = 1, so the factor below is the finger's distance from the
    // plot. It leans atan(0.6 / 0.8) = 36.87 degrees from upright.
    const Vec2 slant{0.6f, 0.8f};
    grab();
    child.slideTo(plot + slant * (toLeaves.y + rootLength - 1));
    EXPECT_TRUE(vegetable->isVisible());
    EXPECT_NEAR(vegetable->rotation(), 36.87f, 0.1f);

    const Vec2 finger = plot + slant * (toLeaves.y + rootLength + 1);
    child.slideTo(finger);
    const auto carried = child.sprite(vegetable->picture());
    EXPECT_FALSE(vegetable->isVisible());
    EXPECT_EQ(carried->rotation(), 0);
    EXPECT_LT(distance(placeOf(*carried), finger - toLeaves), 0.01f);
}

TEST_F(Count17, TheWagonLightsUpUnderTheVegetableAndOnlyThenTakesIt) {
    pullOut();
    // The vegetable hangs 60 below the finger, so this puts the vegetable itself on the wagon's
    // centre.
    child.slideTo(centreOf(*wagon) + toLeaves);
    EXPECT_TRUE(drawsPicture("res/game/farm/light.png"));
    child.slideTo(child.view().at(0.5f, 0.1f));
    EXPECT_FALSE(drawsPicture("res/game/farm/light.png"));
    child.lift();
    child.wait(1);
    EXPECT_TRUE(standsInItsPlot());
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1);
    EXPECT_THAT(counted(), IsEmpty());

    pullOut();
    child.slideTo(centreOf(*wagon) + toLeaves);
    child.lift();
    child.wait(1);
    EXPECT_FALSE(vegetable);
    EXPECT_EQ(wagon->children().size(), 1);
    EXPECT_FALSE(drawsPicture("res/game/farm/light.png"));
    EXPECT_EQ(heard("res/snd/tap.mp3"), 2);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(Count17, TheFullWagonLeavesEvenANarrowScreen) {
    ASSERT_TRUE(playUntilReward(child, 17));
    child.wait(1.5f);
    EXPECT_LT(boxOf(*wagon).right(), 1);
}

}  // namespace
}  // namespace zentaqo
