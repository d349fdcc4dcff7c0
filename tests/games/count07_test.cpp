/*
 * Plays the rainbow painting game by touch and checks which taps colour a band, which count as a
 * wrong move and where the selection goes next. The fixture turns indexes into sprites and touch
 * points, and takes a band as painted once its colour equals that of the circle with the same
 * index. Wrong moves are read from the number of times pop.mp3 was heard, right ones from
 * counted(). The last test gives Silhouette a two by two image and starts no game.
 */
#include "engine/text.h"
#include "games/count07/silhouette.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

class Count7Test : public GameTest {
protected:
    const Sprite& circle(int index) const {
        return *child.sprites("res/game/rainbow/white_circle").at(index);
    }
    const Sprite& band(int index) const { return *child.sprite(concat("res/game/rainbow/rainbow_", index)); }
    bool isPainted(int index) const { return band(index).color() == circle(index).color(); }
    void choose(int index) { child.tap(centreOf(circle(index))); }

    /// The middle of a band, `degrees` clockwise from its top.
    Vec2 onBand(int index, float degrees = 0) const {
        const Vec2 direction{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // Band 0 lies at radius 578, band 6 at 377.6. Index 9 gives 277.4, which is inside the
        // arch, and index -1 gives 611.4, which is outside it, so both miss the paint.
        const float radius = 578 - 33.4f * static_cast<float>(index);
        return child.sprite("res/game/rainbow/rainbow.png")->toWorld(Vec2{612, 200} + direction * radius);
    }
    std::vector<int> enlargedCircles() const {
        std::vector<int> enlarged;
        for (int i = 0; i < 7; ++i) {
            if (boxOf(circle(i)).height > 0.13f * child.view().height) enlarged.push_back(i);
        }
        return enlarged;
    }
};

TEST_F(Count7Test, ABandTakesOnlyItsOwnPaintAndOnlyOnItsArc) {
    startGame(7);
    // No circle has been chosen yet, so this refusal, and the success on band 0 below, show that
    // paint 0 is selected from the start.
    child.tap(onBand(1));
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1);
    child.tap(onBand(9));  // the sky under the arch, inside every band's box
    child.tap(onBand(-1, 45));
    EXPECT_TRUE(counted().empty());

    child.tap(onBand(0, -50));
    child.tap(onBand(0, -50));
    EXPECT_TRUE(isPainted(0));
    EXPECT_FALSE(isPainted(1));
    EXPECT_EQ(counted(), std::vector{1});
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1) << "neither the sky nor a painted band is a wrong move";
}

TEST_F(Count7Test, TheSelectionMovesOnToTheNextUnfinishedPaint) {
    startGame(7);
    choose(0);
    EXPECT_EQ(enlargedCircles(), std::vector{0});
    child.tap(onBand(0));
    EXPECT_EQ(enlargedCircles(), std::vector{1});

    // Bands 0 and 6 are finished after this pair, so the search from 6 wraps to 0, skips it and
    // stops at 1.
    choose(6);
    child.tap(onBand(6, 60));
    EXPECT_EQ(enlargedCircles(), std::vector{1}) << "round the end, and past the finished red";

    choose(0);
    EXPECT_EQ(enlargedCircles(), std::vector{0});
    child.tap(onBand(1));
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1);
    EXPECT_EQ(counted(), (std::vector{1, 2}));
}

TEST_F(Count7Test, ASecondFingerPaintsNothing) {
    startGame(7);
    child.press(onBand(9));
    child.press(onBand(0), 1);
    child.lift(1);
    child.lift();
    EXPECT_FALSE(isPainted(0));
}

TEST_F(Count7Test, VietnameseHasItsOwnLettersEachOnItsBandAndItsPaint) {
    room.settings.setInt("curr_lang", 8);
    startGame(7);
    EXPECT_TRUE(child.sprites("char_").empty());
    for (int i = 0; i < 7; ++i) {
        const auto& onPaint = dynamic_cast<const Sprite&>(*circle(i).children().front());
        EXPECT_TRUE(onPaint.picture().starts_with("vnl_"));
        // The letter's picture exists twice, on the circle and on the band. Tapping the one on the
        // band paints it and removes that letter, which empties its handle. No choose() is needed
        // because the selection advances by itself.
        const auto both = child.sprites(onPaint.picture());
        ASSERT_EQ(both.size(), 2u);
        child.tap(centreOf(*both.back()));
        EXPECT_TRUE(isPainted(i));
        EXPECT_FALSE(both.back());
    }
}

TEST(SilhouetteTest, HoldsThePixelsWithAnAlphaAbove150CountedFromTheBottomLeft) {
    const Silhouette shape(
        Image{2, 2, {white.withAlpha(150), white.withAlpha(151), white, white.withAlpha(0)}});
    EXPECT_FALSE(shape.contains({0.5f, 1.5f}));
    EXPECT_TRUE(shape.contains({1.5f, 1.5f}));
    EXPECT_TRUE(shape.contains({0, 0}));
    // Truncating -0.5 to 0 would land on the solid bottom left pixel, so the negative points catch
    // a missing floor. The value 2 checks that the upper bounds are exclusive.
    for (const Vec2 outside : {Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}, Vec2{2, 1.5f}, Vec2{1.5f, 2}})
        EXPECT_FALSE(shape.contains(outside));
}

}  // namespace
}  // namespace zentaqo
