/*
 * Tests the fishing game, where a tap on the water throws the hook and a tap on a fish throws it
 * to where the fish will be. The sounds mark the stages of a cast: the throw, the start of reeling
 * and the landing of a catch. throwMisses() measures the hook when reeling starts, as it is then
 * at its furthest point, and waitForLineIn() waits until the hook is gone. Other tests cover long
 * frames, a fish that leaves before the throw, overlapping catches and the random draws of a new
 * fish.
 */
#include <gmock/gmock.h>

#include "games/count15/fish.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

constexpr char throwSound[] = "res/snd/rod_go_fast.mp3";
constexpr char reelSound[] = "res/snd/rod_back_fast.mp3";
constexpr char landingSound[] = "res/snd/right.mp3";

class FishingGame : public GameTest {
protected:
    const SkeletonNode& girl() const { return *child.skeleton("res/game/fishing/girl"); }
    Vec2 rodTip() const { return girl().toWorld(girl().bonePosition("day").value_or(Vec2{})); }
    Seen<Sprite> hook() const { return child.sprite("res/game/fishing/luoi"); }
    std::vector<Seen<SkeletonNode>> fish() const { return child.skeletons("res/game/fishing/fish_"); }

    /// How far from `point` the hook is when the reeling starts.
    float throwMisses(Vec2 point) {
        // The earlier number of reelings is kept, so the wait is for a new one even after several
        // casts.
        const int reeled = heard(reelSound);
        EXPECT_TRUE(child.waitUntil([&] { return heard(reelSound) > reeled; }));
        return distance(placeOf(*hook()), point);
    }
    bool waitForLineIn() {
        return child.waitUntil([&] { return !hook(); }, 4);
    }
};

TEST_F(FishingGame, TheLineFliesToTheTappedWaterAndTakesNoOtherTap) {
    startGame(15, 1.1f);
    child.tap(child.view().at(0.6f, 0.5f));
    EXPECT_FALSE(hook()) << "a tap on the sky";

    for (const Vec2 point : {child.view().at(0.8f, 0.2f), child.view().at(0.1f, 0.1f)}) {
        child.tap(point);
        // This tap comes while the first cast is under way. It must neither divert the hook nor
        // start a third throw.
        child.tap(child.view().at(0.5f, 0.3f));
        EXPECT_LT(throwMisses(point), 15);
        ASSERT_TRUE(waitForLineIn());
    }
    EXPECT_EQ(heard(throwSound), 2);
}

TEST_F(FishingGame, TheLineStaysOnTheRodAndNoFidgetCutsACastShort) {
    startGame(15, 1.1f);
    // The casts start all over the girl's idle loop, which is two seconds long.
    for (int cast = 0; cast < 12; ++cast) {
        // The waits run from 1.9 to 2.12 seconds in steps of 0.02, so the casts meet the idle loop
        // at different moments.
        child.wait(1.9f + 0.02f * cast);
        child.tap(child.view().at(0.3f, 0.3f));
        // Going frame by frame shows any single frame in which another animation takes over or the
        // line comes off the rod tip.
        while (hook()) {
            ASSERT_EQ(girl().animation(), "Cau");
            ASSERT_LT(distance(placeOf(*child.sprite("res/game/fishing/day")), rodTip()), 0.1f);
            room.step();
        }
        ASSERT_EQ(heard(reelSound), cast + 1);
    }
}

TEST_F(FishingGame, AShortCastLastsUntilTheLineIsInEvenWithLongFrames) {
    startGame(15, 1.1f);
    for (const float frame : {0.08f, 0.16f, 0.24f, 0.4f}) {
        SCOPED_TRACE(frame);
        room.frameSeconds = frame;
        const int thrown = heard(throwSound);
        const Vec2 point{rodTip().x, 0.35f * child.view().height};
        // The line covers one view width a second, so this is the time in seconds for both ways.
        // If the point is 0.2 widths away, it is 0.4, and the cast must last longer than 0.38.
        const float outAndBack = 2 * distance(rodTip(), point) / child.view().width;
        child.tap(point);
        // The throw starts some time after the tap, so the clock is read at the sound.
        ASSERT_TRUE(child.waitUntil([&] { return heard(throwSound) > thrown; }));
        const double thrownAt = room.clock;
        ASSERT_TRUE(waitForLineIn());
        EXPECT_GT(room.clock - thrownAt, 0.95f * outAndBack);
        child.wait(1);
    }
}

TEST_F(FishingGame, TheThrowLeadsATappedFishWhichEndsInTheBucket) {
    startGame(15, 4.5f);
    ASSERT_EQ(fish().size(), 1U);
    const auto first = fish().front();
    const auto& swimmer = dynamic_cast<const Fish&>(*first);
    child.tap(boxOf(swimmer).centre());
    ASSERT_TRUE(child.waitUntil([&] { return heard(throwSound) == 1; }));
    const float flight = distance(rodTip(), placeOf(swimmer)) / child.view().width;
    // swimIn() gives a signed distance, so adding it leads the fish in either direction. It has to
    // be taken at the moment of the throw, since the fish swims on between tap and throw.
    const float meetingX = placeOf(swimmer).x + swimmer.swimIn(flight);
    ASSERT_TRUE(child.waitUntil([&] { return heard(reelSound) == 1; }));
    EXPECT_NEAR(placeOf(*hook()).x, meetingX, 15);
    EXPECT_FALSE(swimmer.isSwimming());

    Vec2 lastSeen;
    ASSERT_TRUE(child.waitUntil([&] {
        // The handle empties when the fish is removed, so its place is noted on each check while
        // it still exists. The last one noted must be near the bucket.
        if (first) lastSeen = placeOf(*first);
        return !first;
    }));
    EXPECT_LT(distance(lastSeen, centreOf(*child.sprite("res/game/fishing/xo_back"))), 100);
    child.wait(0.6f);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(FishingGame, AThrowAtAFishThatIsGoneGoesWhereTheTapWas) {
    startGame(15, 0);
    ASSERT_TRUE(child.waitUntil([&] { return !fish().empty(); }));
    const auto leaving = fish().front();
    const float width = child.view().width;
    // A fish travels 1.5 view widths, to the right when flipped, so this is where it leaves. The
    // start must be read as soon as the fish appears.
    const Vec2 end = placeOf(*leaving) + Vec2{(leaving->getIsFlipX() ? 1.5f : -1.5f) * width, 0};
    ASSERT_TRUE(child.waitUntil([&] { return distance(placeOf(*leaving), end) < 0.02f * width; }));

    const Vec2 point = centreOf(*leaving);
    // The fish is within two hundredths of a view width of its end, so it vanishes after the tap
    // but before the throw. The assertion on the throw sound confirms that order.
    child.tap(point);
    ASSERT_TRUE(child.waitUntil([&] { return !leaving; }));
    ASSERT_EQ(heard(throwSound), 0);
    EXPECT_LT(throwMisses(point), 15);
    EXPECT_TRUE(waitForLineIn());
}

TEST_F(FishingGame, ACatchKeepsItsNumberWhenTheNextIsLandedBeforeItReachesTheDial) {
    startGame(15);
    const auto playUntilLanded = [&](int count) {
        return child.waitUntil([&] {
            // The landing is checked before playing on, so no further cast is started once the
            // wanted catch is in.
            if (heard(landingSound) == count) return true;
            playCount15(child);
            return false;
        });
    };
    // Two catches seldom come so close together, so the first one's sparkle is held up.
    constexpr int flightZ = 220;
    const auto& nodes = room.engine.scene()->children();
    ASSERT_TRUE(playUntilLanded(1));
    // The sparkle is recognised as the last child of the scene with this z. It must be found and
    // paused before it arrives, or the first catch would count before the second lands.
    ASSERT_TRUE(child.waitUntil([&] { return nodes.back()->z() == flightZ; }));
    Node& sparkle = *nodes.back();
    sparkle.pause();
    ASSERT_TRUE(playUntilLanded(2));
    sparkle.resume();
    // Both catches now finish, and the first must still say 1 although the second was landed in
    // the meantime.
    child.wait(1.4f);
    EXPECT_THAT(counted(), ElementsAre(1, 2));
}

// A fish draws its size, its depth, its side and its pace, in that order; an odd side brings it from the
// left.
TEST_F(FishingGame, AFishComesFromTheSideItsDrawSays) {
    startGame(15, 0);
    const Size view = child.view();
    // Sides 6 and 7 show that the draw is judged by being odd or even, not by being zero or not.
    for (const auto& [side, fromLeft] : {std::pair{0U, false}, {1U, true}, {6U, false}, {7U, true}}) {
        // The draws are queued before the fish is added because its construction uses them up, as
        // the check for an empty list shows.
        room.draws = {50, 10, side, 30};
        const auto& fish = room.engine.scene()->add<Fish>({}, 0, view, 0.3f * view.height);
        EXPECT_TRUE(room.draws.empty());
        EXPECT_EQ(fish.getIsFlipX(), fromLeft) << side;
        EXPECT_EQ(fish.position().x < 0, fromLeft) << side;
        EXPECT_EQ(fish.swimIn(1) > 0, fromLeft) << side;
        // With a pace draw of 30, thirteen seconds take the fish along its whole path of 1.5 view
        // widths, whichever way it swims.
        EXPECT_NEAR(std::abs(fish.swimIn(13)), 1.5f * view.width, 1) << side;
    }
}

}  // namespace
}  // namespace zentaqo
