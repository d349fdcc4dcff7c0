/*
 * Feeds honey blobs to the bear by dragging and checks that the drop is judged by where the blob
 * is, not the finger. Every Count10 test starts from the SetUp below, while the last one uses
 * GameTest directly to run the bear's entrance in a single long frame.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Count10 : public GameTest {
protected:
    void SetUp() override { startGame(10, 0.65f); }

    Seen<SkeletonNode> bear() const { return child.skeleton("res/game/bear/bear_honey"); }
    std::vector<Seen<Sprite>> blobs() const { return child.sprites("res/game/bear/honey.png"); }
    Vec2 mouth() const { return boxOf(*bear()).at(0.5f, 0.6f); }
};

TEST_F(Count10, TheBlobDecidesNotTheFinger) {
    const Vec2 mouthEdge = boxOf(*bear()).at(0.75f, 0.6f);
    const auto blob = blobs().front();
    const Vec2 cell = blob->position();
    const float cellScale = blob->scale();
    const Vec2 grip = blob->boundingBox().size().at(0.4f, 0);

    // The blob is held left of its centre, so at the drop the finger is inside the mouth's edge
    // but the blob's centre is beyond it, and the food is refused. The second drag mirrors this:
    // the finger ends outside, the blob inside, and it is eaten.
    child.press(cell - grip);
    child.slideTo(mouthEdge - grip * 0.5f);
    EXPECT_EQ(blob->scale(), bear()->scale());
    child.lift();
    EXPECT_EQ(blob->position(), cell);
    EXPECT_EQ(blob->scale(), cellScale);
    EXPECT_EQ(heard("res/snd/pop.mp3"), 1);
    EXPECT_THAT(counted(), IsEmpty());

    child.drag(cell + grip, mouthEdge + grip * 0.5f);
    EXPECT_FALSE(blob);
    EXPECT_EQ(bear()->animation(), "Eat");
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(Count10, TheNextBlobCanBeFedAtOnce) {
    // The front blob is looked up again on each pass because the previous one has been eaten.
    for (int i = 0; i < 3; ++i) child.drag(blobs().front()->position(), mouth(), 0.05f);
    EXPECT_THAT(counted(), ElementsAre(1, 2, 3));
    child.wait(0.3f);
    EXPECT_EQ(heard("res/snd/drink.mp3"), 3);
}

TEST_F(Count10, NeitherASlidingNorASecondFingerPicksABlobUp) {
    const auto blob = blobs().front();
    const Vec2 cell = blob->position();
    // This finger starts on an empty spot, and sliding across a blob must not pick it up.
    child.press(child.view().at(0.48f, 0.5f));
    child.slideTo(cell);
    child.slideTo(mouth());
    child.lift();

    child.press(blobs().back()->position());
    child.press(cell, 1);
    child.slideTo(mouth(), 0.3f, 1);
    child.lift(1);
    EXPECT_EQ(blob->position(), cell);
    EXPECT_THAT(blobs(), SizeIs(10));

    // The first finger still holds the last blob, so the second finger's lift didn't make it drop.
    child.slideTo(mouth());
    child.lift();
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(GameTest, Count10FindsTheMouthWhenTheBearSlidesInWithinOneFrame) {
    startGame(10, 0);
    room.engine.step(1);
    playCount10(child);
    EXPECT_THAT(counted(), ElementsAre(1));
}

}  // namespace
}  // namespace zentaqo
