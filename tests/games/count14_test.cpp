/*
 * Tests the egg game, in which hens lay eggs that are caught in a basket moved sideways by a
 * finger. An egg can land in the middle and count, bounce off the rim, or fall past and vanish.
 * nextEgg() waits for a fresh egg high on the screen, and moveBasketTo() then places the basket
 * relative to it before it comes down. Further tests cover finger handling, the screen edges and
 * the end of laying.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

class Count14 : public GameTest {
protected:
    void SetUp() override { startGame(14, 1.1f); }

    Seen<Sprite> basket() const { return child.sprite("basket.png"); }
    int bounces() const { return heard("res/snd/egg_0.mp3") + heard("res/snd/egg_1.mp3"); }

    /// The frontmost egg, as soon as it is a new one.
    Seen<Sprite> nextEgg() {
        // An egg still in the top quarter of the view is taken as new. After four seconds the wait
        // gives up, so the result may be an older egg or empty.
        const auto justLaid = [&] {
            const auto egg = child.sprite("egg_");
            return egg && placeOf(*egg).y > 0.75f * child.view().height;
        };
        child.waitUntil(justLaid, 4);
        return child.sprite("egg_");
    }

    void moveBasketTo(float x) { child.drag(basket()->position(), {x, basket()->position().y}, 0.05f); }
};

TEST_F(Count14, TheMiddleCatchesTheRimBouncesAndBesideItTheEggIsLost) {
    struct Case {
        float basketWidths, eggWidths;  ///< from the egg to the basket's centre
        int bounces, counts;
    };
    // The cases straddle two borders. With basket width W and egg width w, an offset of 0.51W +
    // 0.35w misses and 0.49W + 0.35w hits the rim, while 0.385W - 0.3w still bounces and 0.365W -
    // 0.3w is caught. Both sides are tried for the catch.
    const Case cases[]{{0.51f, 0.35f, 0, 0},
                       {0.49f, 0.35f, 1, 0},
                       {-0.385f, 0.3f, 1, 0},
                       {-0.365f, 0.3f, 0, 1},
                       {0.365f, -0.3f, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basketWidths);
        // Bounces and counts are both read from the sounds played, so clearing them makes each
        // case start from zero.
        room.audio.played.clear();
        const auto egg = nextEgg();
        ASSERT_TRUE(egg);
        const float eggX = egg->position().x;
        const float offset = c.basketWidths * boxOf(*basket()).width + c.eggWidths * boxOf(*egg).width;
        moveBasketTo(eggX + offset);
        child.wait(1.65f);

        EXPECT_EQ(bounces(), c.bounces);
        EXPECT_EQ(std::ssize(counted()), c.counts);
        // A lost egg is removed, which empties its handle, while a bounced or caught one still
        // exists at this point.
        ASSERT_EQ(static_cast<bool>(egg), c.bounces + c.counts > 0);
        if (c.counts) {
            EXPECT_TRUE(boxOf(*basket()).contains(placeOf(*egg)));
        }
        if (c.bounces) {
            // The offset points from the egg to the basket. A negative product means the egg moved
            // the opposite way.
            EXPECT_LT((egg->position().x - eggX) * offset, 0) << "away from the basket";
        }
    }
}

TEST_F(Count14, TwoEggsCaughtCloseTogetherEachSpeakTheirOwnNumber) {
    // The basket waits at the left edge so that the eggs can fall past it.
    moveBasketTo(0);
    const auto first = nextEgg();
    child.waitUntil([&] { return boxOf(*first).y < boxOf(*basket()).y + boxOf(*basket()).height / 2; });
    // Held back beside the basket until the next egg is as low.
    const_cast<Sprite&>(*first).pause();
    const auto second = nextEgg();
    // Once the second egg is just below the first, both fall side by side and reach the basket
    // almost together.
    child.waitUntil([&] { return second->position().y < first->position().y; });
    const_cast<Sprite&>(*first).resume();

    child.press(basket()->position() + Vec2{1, 0});
    for (const auto& egg : {first, second}) child.slideTo({placeOf(*egg).x, basket()->position().y}, 0.01f);
    child.wait(0.6f);
    EXPECT_THAT(counted(), ElementsAre(1, 2));
}

TEST_F(Count14, OnlyTheFingerThatLandsOnTheBasketMovesItAndOnlySideways) {
    const Vec2 start = basket()->position();
    // This finger starts beside the basket, and reaching it later must not take hold of it.
    child.drag(child.view().at(0.6f, 0.2f), start);
    EXPECT_EQ(basket()->position(), start);

    child.press(start);
    child.press(start, 1);
    child.slideTo(start + Vec2{300, 0}, 0.1f, 1);
    child.lift(1);
    // The first finger still holds the basket after the second has lifted. Of its slide by (100,
    // 200) just the x part is followed.
    child.slideTo(start + Vec2{100, 200}, 0.1f);
    EXPECT_NEAR(basket()->position().x, start.x + 100, 0.01f);
    EXPECT_EQ(basket()->position().y, start.y);
    EXPECT_EQ(child.sprite("basket_front.png")->position(), basket()->position());
}

TEST_F(Count14, ABasketPushedOffTheScreenComesBackWithinReach) {
    // Held near its right edge and pulled to x = 0, the basket's centre would end almost half a
    // width off the screen. On release it must return to the edge.
    child.drag(boxOf(*basket()).at(0.99f, 0.5f), {0, 100});
    EXPECT_EQ(basket()->position().x, 0);

    moveBasketTo(child.view().width / 2);
    child.drag(boxOf(*basket()).at(0.01f, 0.5f), {child.view().width, 100});
    EXPECT_EQ(basket()->position().x, child.view().width);
    EXPECT_EQ(child.sprite("basket_front.png")->position(), basket()->position());
}

TEST_F(Count14, WithoutHensThereAreNoEggsAndNoHint) {
    for (const auto& hen : child.skeletons("res/game/egg/hen")) const_cast<SkeletonNode&>(*hen).remove();
    child.wait(4);
    EXPECT_FALSE(child.sprite("egg_"));
    EXPECT_FALSE(child.sprite("res/menu/hand_"));
}

TEST_F(Count14, TheHensStopLayingWhenTheBasketIsFull) {
    ASSERT_TRUE(playUntilReward(child, 14));
    const auto eggs = child.sprites("egg_").size();
    child.wait(4);
    EXPECT_EQ(child.sprites("egg_").size(), eggs);
    // Caught eggs become children of the basket, so a full one has fourteen.
    EXPECT_EQ(basket()->children().size(), 14);
}

}  // namespace
}  // namespace zentaqo
