/*
 * Plays game 16 by touch and checks what a child would see: fireflies are pressed, carried to a
 * jar and let go. The fixture looks nodes up by picture path on each call, and its helpers join a
 * finger's press, slide and lift into one step that hands back the firefly used. The tests compare
 * that firefly's position and animation, the sounds and the numbers counted. A derived fixture
 * begins the same game earlier, to meet fireflies that are still growing.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Count16 : public GameTest {
protected:
    void SetUp() override { startGame(16, 1.2f); }

    std::vector<Seen<SkeletonNode>> fireflies() const { return child.skeletons("res/game/firefly/firefly"); }
    Rect jar() const { return boxOf(*child.sprite("res/game/firefly/jar.png")); }
    // Y grows upwards, so the area starts at 0.4 of the height and its 0.6 reaches the top edge.
    Rect flyArea() const {
        const Size view = child.view();
        return {0, 0.4f * view.height, view.width, 0.6f * view.height};
    }

    /// Presses on the first free firefly, which wins wherever several overlap.
    Seen<SkeletonNode> grab() {
        for (const auto& firefly : fireflies()) {
            if (firefly->animation() != "Fly") continue;
            child.waitUntil([&] { return child.canTouch(firefly->position()); });
            // The position is read anew, because the firefly flies on during the wait.
            child.press(firefly->position());
            return firefly;
        }
        // Empty when no firefly is in "Fly", so a caller that dereferences the result needs a free
        // one left.
        return {};
    }

    Seen<SkeletonNode> carryTo(Vec2 point) {
        const auto firefly = grab();
        child.slideTo(point, 0.05f);
        child.lift();
        return firefly;
    }
};

TEST_F(Count16, FirefliesKeepFlyingInsideTheUpperSky) {
    std::vector<float> flown(16);
    for (int i = 0; i < 100; ++i) {
        const auto swarm = fireflies();
        ASSERT_EQ(swarm.size(), flown.size());
        std::vector<Vec2> before;
        // Copied as values, since the handles show the live nodes, which move during the wait.
        for (const auto& firefly : swarm) before.push_back(firefly->position());
        child.wait(0.2f);
        for (std::size_t k = 0; k < swarm.size(); ++k) {
            ASSERT_TRUE(flyArea().contains(swarm[k]->position()));
            flown[k] += distance(before[k], swarm[k]->position());
        }
    }
    // A hundred rounds of 0.2 make 20 seconds; a firefly that merely hovered would stay inside the
    // area but fail here.
    EXPECT_THAT(flown, testing::Each(testing::Gt(child.view().width)));
}

TEST_F(Count16, ACaughtFireflyHangsUprightAndASecondFingerTakesNoOther) {
    child.wait(3);
    const auto firefly = grab();
    const Vec2 caughtAt = firefly->position();
    child.press(fireflies().back()->position(), 1);
    child.slideTo(jar().centre(), 0.6f, 1);
    child.lift(1);
    child.wait(0.4f);
    EXPECT_EQ(firefly->position(), caughtAt);
    // The remainder drops whole turns, so 360 or -720 degrees also pass as upright.
    EXPECT_NEAR(std::remainder(firefly->rotation(), 360), 0, 0.01f);
    EXPECT_EQ(firefly->animation(), "Idle");
    EXPECT_THAT(counted(), IsEmpty());
}

TEST_F(Count16, OneLetGoBesideTheJarOrOutOfSightFliesBack) {
    const Size view = child.view();
    const Vec2 besideJar = jar().at(1.05f, 0.5f);
    const Vec2 behindDial = view.at(0.98f, 0.98f);
    const Vec2 behindHome = boxOf(*child.sprite("res/menu/btn_menu")).at(0.5f, 0.8f);
    for (const Vec2 point : {besideJar, behindDial, behindHome, view.at(0.5f, 1.05f), view.at(-0.1f, 0.7f)}) {
        const auto firefly = carryTo(point);
        // Being inside the area does not prove a return, because behindDial lies in it from the
        // start; the distance from the point does.
        const auto isBack = [&] {
            return flyArea().contains(firefly->position()) &&
                   distance(firefly->position(), point) > 0.3f * view.height;
        };
        EXPECT_TRUE(child.waitUntil(isBack)) << point.x << ", " << point.y;
    }
    EXPECT_EQ(heard("res/snd/pop.mp3"), 5);
    EXPECT_THAT(counted(), IsEmpty());
}

TEST_F(Count16, TheHintPassesOverFirefliesBehindTheNextButton) {
    const Vec2 button = centreOf(*child.sprite("res/menu/btn_next"));
    for (const auto& firefly : fireflies()) {
        auto& hidden = const_cast<SkeletonNode&>(*firefly);
        hidden.pause();
        hidden.setPosition(button);
    }
    const auto seesHand = [&] { return static_cast<bool>(child.sprite("res/menu/hand_")); };
    EXPECT_FALSE(child.waitUntil(seesHand, 7));

    for (const auto& firefly : fireflies())
        const_cast<SkeletonNode&>(*firefly).setPosition(flyArea().centre());
    // The same fireflies in the open must bring the hand, which shows that the button kept it away
    // before and not a hint that never comes.
    EXPECT_TRUE(child.waitUntil(seesHand, 12));
}

TEST_F(Count16, NothingIsCaughtWhileACountIsOnItsWayNorTakenOutOfTheJar) {
    const auto first = carryTo(jar().centre());
    const Vec2 cell = first->position();
    // The helper hands back the firefly it pressed on whether or not the game took it; "Fly" right
    // after the lift shows that the jar did not.
    EXPECT_EQ(carryTo(jar().centre())->animation(), "Fly");
    child.wait(0.4f);
    child.drag(cell, flyArea().centre());
    EXPECT_EQ(first->position(), cell);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(Count16, TheJarFillsRowByRowAndTheLastFireflyBringsTheLid) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(child.sprite("res/game/firefly/jar_lid"));
            // The drop point stays the same, so the cell can only follow from the order of
            // arrival.
            const auto firefly = carryTo(jar().at(0.9f, 0.9f));
            // Offsets become fractions of the jar: the sixth firefly, in row 1 and column 1,
            // belongs at 127.5 / 330 = 0.386 across and 142.5 / 400 = 0.356 up.
            const Vec2 cell = jar().at((52.5f + 75.f * column) / 330, (67.5f + 75.f * row) / 400);
            EXPECT_LT(distance(firefly->position(), cell), 0.1f);
            // Without this pause the next firefly would not be caught, as the count would still be
            // on its way.
            child.wait(0.35f);
        }
    }
    child.wait(1.1f);
    const auto lid = child.sprite("res/game/firefly/jar_lid");
    ASSERT_TRUE(lid);
    EXPECT_LT(distance(centreOf(*lid), jar().at(0.5f, 0.936f)), 1);
}

// A stalled frame as the fireflies appear lets the play begin before they have grown.
class Count16Stalled : public Count16 {
protected:
    void SetUp() override {
        startGame(16, 0);
        stallOneFrame();
    }
};

TEST_F(Count16Stalled, OneCaughtBeforeItHasGrownGrowsAtOnceAndFliesOff) {
    const auto firefly = fireflies().front();
    child.press(firefly->position());
    ASSERT_EQ(firefly->animation(), "Idle");
    child.slideTo(firefly->position() + Vec2{10, 0}, 0.05f);
    child.lift();
    child.wait(1);
    // The untouched fireflies have grown by now and serve as the measure.
    for (const auto& other : fireflies()) EXPECT_FLOAT_EQ(firefly->scale(), other->scale());
}

}  // namespace
}  // namespace zentaqo
