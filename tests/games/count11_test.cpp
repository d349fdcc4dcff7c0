/*
 * Tests the bee game, where a tap on the wished flower sends the bee to its bloom and back to the
 * hive. The quiz sprite says which flower is wanted, and flower() turns that into a wanted or an
 * unwanted one. Counting happens on the return, so the tests wait for animations and for counted()
 * rather than for the tap. Taps during the flight are ignored, not refused, which the number of
 * refusal sounds shows.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/count11/flower.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char refusal[] = "res/snd/pop.mp3";

class BeeGame : public GameTest {
protected:
    // At 4:3 the flowers stand closest together.
    BeeGame() : GameTest({1024, 768}) {}

    std::vector<const Flower*> flowers() const {
        std::vector<const Flower*> found;
        for (const Node* node : child.everything()) {
            if (const auto* flower = dynamic_cast<const Flower*>(node)) found.push_back(flower);
        }
        return found;
    }
    // Returns the first flower that matches the wish, or the first that doesn't. The result is
    // dereferenced without an end check, so a quiz and a suitable flower must exist.
    const Flower& flower(bool wanted) const {
        const auto& wish = *child.sprite("res/game/bee/quiz")->childByTag<Sprite>(1);
        const auto all = flowers();
        return **std::ranges::find_if(all, [&](const Flower* each) {
            return (Flower::smallPicture(each->kind()) == wish.picture()) == wanted;
        });
    }
    const SkeletonNode& bee() const { return *child.skeleton("res/anim/items/bee"); }
};

TEST_F(BeeGame, ElevenDifferentFlowersEachAnswerATapOnTheirBloom) {
    startGame(11);
    std::set<std::string> kinds;
    for (const Flower* each : flowers()) {
        kinds.insert(each->picture());
        // The offsets are in picture pixels and are scaled with the flower. At all three points
        // this flower must answer and every other must not, which is hardest where they stand
        // closest.
        for (const float pixels : {-45.f, 0.f, 45.f}) {
            const Vec2 point = each->headPoint() + Vec2{pixels * each->scale(), 0};
            for (const Flower* other : flowers())
                EXPECT_EQ(other->isHitBy(point), other == each) << each->picture() << " " << other->picture();
        }
        // This point is inside the flower's box but beside the bloom, so a plain box test would
        // fail here.
        EXPECT_FALSE(each->isHitBy(boxOf(*each).at(0.2f, 0.5f)));
    }
    EXPECT_EQ(kinds.size(), 11U);
}

TEST_F(BeeGame, TheBeeEatsAtTheBloomAndTheFlowerCountsOnceWhenItIsHome) {
    startGame(11);
    const Flower& wanted = flower(true);
    const Vec2 bloom = wanted.headPoint();
    child.press(child.view().at(0.3f, 0.9f), 1);  // a resting palm is not in the way
    child.tap(bloom);
    ASSERT_TRUE(child.waitUntil([&] { return bee().animation() == "Eat"; }));
    EXPECT_LT(distance(placeOf(bee()), bloom), 3);
    // The bee has reached the bloom, yet the count waits until it is back at the hive.
    EXPECT_THAT(counted(), IsEmpty());

    ASSERT_TRUE(child.waitUntil([&] { return !counted().empty(); }));
    EXPECT_LT(distance(placeOf(bee()), centreOf(*child.sprite("res/game/bee/bee_hive"))), 1);

    child.wait(1.2f);
    // By now the wish has moved on, so the old flower is a wrong answer. It gives one refusal and
    // is not counted again.
    EXPECT_NE(&flower(true), &wanted);
    child.tap(bloom);
    child.wait(4);
    EXPECT_EQ(heard(refusal), 1);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(BeeGame, AWrongFlowerFlashesAndDoesNotLetTapsInWhileTheBeeIsAway) {
    startGame(11);
    const Flower& wrong = flower(false);
    child.tap(wrong.headPoint());
    child.wait(0.15f);
    EXPECT_EQ(wrong.color(), (Color{255, 0, 0}));

    const Vec2 bloom = flower(true).headPoint();
    child.tap(bloom);
    child.wait(0.5f);
    // The bee is away, so neither this tap nor the next may add a sound. The single refusal comes
    // from the first wrong tap.
    child.tap(wrong.headPoint());
    child.tap(bloom);
    child.wait(4);
    EXPECT_EQ(heard(refusal), 1);
    EXPECT_EQ(heard("res/snd/magic.mp3"), 1);
    EXPECT_EQ(wrong.color(), white);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(BeeGame, AfterTheLastFlowerTheBeeStaysHome) {
    startGame(11);
    ASSERT_TRUE(playUntilReward(child, 11));
    child.wait(2);
    EXPECT_EQ(bee().animation(), "Fly_Full");
    EXPECT_LT(distance(placeOf(bee()), centreOf(*child.sprite("res/game/bee/bee_hive"))), 1);
}

}  // namespace
}  // namespace zentaqo
