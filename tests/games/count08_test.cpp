/*
 * Drives the feeding game, in which the monster's bubble shows a food and the player drags that
 * food to its mouth. The helpers read the wish from the bubble and find the matching or a
 * different food on the table, so the tests work whichever foods were drawn. Drops are judged by
 * position, animation, sounds and counted(). The remaining tests cover finger handling, the hint
 * hand and the state at the end.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/text.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Count8 : public GameTest {
protected:
    Seen<SkeletonNode> monster() const { return child.skeleton("res/game/eat/monster_"); }
    Seen<Sprite> bubble() const { return child.sprite("res/game/eat/quiz.png"); }
    Seen<Sprite> hand() const { return child.sprite("res/menu/hand_"); }
    Vec2 mouth() const { return monster()->toWorld(monster()->bonePosition("mouth").value()); }
    const std::string& wish() const { return bubble()->childByTag<Sprite>(1)->picture(); }

    std::vector<Seen<Sprite>> onTable() const {
        auto foods = child.sprites("res/game/eat/food_");
        // The picture in the bubble is a food sprite as well, so foods that don't share the
        // monster's parent are dropped.
        std::erase_if(foods, [&](const auto& food) { return food->parent() != monster()->parent(); });
        return foods;
    }
    Seen<Sprite> wanted() const { return child.sprite(wish()); }
    Seen<Sprite> unwanted() const {
        const auto foods = onTable();
        // The foods on the table all differ, so at most one of the first two matches the wish. At
        // least two must be left.
        return foods[0]->picture() == wish() ? foods[1] : foods[0];
    }
    Vec2 sky() const { return child.view().at(0.2f, 0.7f); }
};

TEST_F(Count8, ServesTenDifferentFoodsOfAnotherKindEachPlay) {
    int lastKind = -1;
    for (int play = 0; play < 6; ++play) {
        startGame(8);
        const int kind = room.settings.getInt("save_foodtype", -1);
        // std::exchange stores the new kind and hands back the previous one. In the first play
        // that is -1, the same as the default of getInt, so the check also fails if no kind was
        // saved.
        EXPECT_NE(kind, std::exchange(lastKind, kind));

        std::set<std::string> pictures;
        for (const auto& food : child.sprites(concat("res/game/eat/food_", kind, "_")))
            pictures.insert(food->picture());
        // A set is needed because the wish in the bubble repeats the picture of a food on the
        // table.
        EXPECT_THAT(pictures, SizeIs(10));
        child.pressBack();
        child.pressBack();
        child.wait(1);
    }
}

TEST_F(Count8, TheWrongFoodOrTheWrongPlaceSendsTheFoodBack) {
    startGame(8);
    const Vec2 besideMouth = mouth() + boxOf(*monster()).size().at(0.25f, 0);
    // The first pair has the wrong food at the right place, the second the right food a quarter of
    // the monster's width beside the mouth. Both must return to their plate and their old z.
    for (const auto& [food, drop] : {std::pair(unwanted(), mouth()), std::pair(wanted(), besideMouth)}) {
        const Vec2 plate = food->position();
        const int z = food->z();
        child.press(plate);
        child.slideTo(drop);
        EXPECT_EQ(monster()->animation(), "Idle_eat_step_2");
        EXPECT_GT(food->z(), z);
        child.lift();
        EXPECT_EQ(food->position(), plate);
        EXPECT_EQ(food->z(), z);
        EXPECT_EQ(monster()->animation(), "Idle");
    }
    child.wait(1);
    EXPECT_EQ(heard("res/snd/pop.mp3"), 2);
    EXPECT_THAT(counted(), IsEmpty());
}

TEST_F(Count8, AFingerSlidesOntoAFoodAndASecondFingerMovesNothing) {
    startGame(8);
    const auto food = wanted();
    const auto other = unwanted();
    const Vec2 otherPlate = other->position();
    child.press(sky());
    // The finger went down on empty sky, so this instant slide onto the food is what picks it up.
    child.slideTo(food->position(), 0);

    child.press(otherPlate, 1);
    child.slideTo(mouth(), 0.3f, 1);
    child.lift(1);
    EXPECT_EQ(other->position(), otherPlate);

    child.slideTo(mouth());
    child.lift();
    EXPECT_EQ(monster()->animation(), "Eat");
    child.wait(0.6f);
    EXPECT_FALSE(food);
    EXPECT_THAT(counted(), ElementsAre(1));
    EXPECT_EQ(heard("res/snd/pop.mp3"), 0);
}

TEST_F(Count8, TheHintWaitsForAHeldFoodAndEndsWithTheFirstBite) {
    startGame(8);
    const auto handShows = [&] { return hand() && hand()->opacity() > 0; };
    child.press(wanted()->position());
    // The food stays in the finger throughout, which must keep the hint away for the full ten
    // seconds.
    EXPECT_FALSE(child.waitUntil(handShows, 10));
    child.lift();

    child.press(sky());
    // A finger that holds no food doesn't stop the hint. The hand must reach the food first and
    // the mouth second, each to within 20 units.
    for (const Vec2 stop : {wanted()->position(), mouth()})
        EXPECT_TRUE(child.waitUntil([&] { return hand() && distance(hand()->position(), stop) < 20; }, 8));
    child.lift();

    child.drag(wanted()->position(), mouth());
    child.wait(3);
    EXPECT_FALSE(child.waitUntil(handShows, 25));
}

TEST_F(Count8, EndsWithTwoFoodsLeftAndNoWish) {
    startGame(8);
    ASSERT_TRUE(playUntilReward(child, 8));
    // Ten foods are served and eight eaten, which leaves two.
    EXPECT_THAT(onTable(), SizeIs(2));
    EXPECT_FALSE(bubble());
    EXPECT_EQ(heard("res/snd/eat3.mp3"), 8);
}

}  // namespace
}  // namespace zentaqo
