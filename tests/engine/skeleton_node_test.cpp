/*
 * Plays the sample rig through a scene node and checks what its listener hears, where its bones
 * and boxes lie and which vertices it draws. The fixture's listener first writes down the
 * completed animation and then calls a hook, which tests swap to pause, replace or remove the node
 * in the middle of a step. Expected times rest on the sample's lengths: Idle lasts 1 second,
 * Idle_EB 0.5, Wave 2 and Still none.
 */
#include "support/sample_rig.h"

namespace zentaqo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class SkeletonNodeTest : public SampleRig {
protected:
    SkeletonNodeTest() {
        node.setCompletionListener([this](const std::string& animation, bool looping) {
            heard.push_back(animation + (looping ? " loop" : ""));
            // Runs after the entry is added, so a hook can tell from the size of the list which
            // completion it is in.
            afterCompletion();
        });
    }

    std::vector<std::string> heard;
    std::function<void()> afterCompletion = [] {};
};

TEST_F(SkeletonNodeTest, BoxesFollowScaleSkinAndMirroringAtOnce) {
    EXPECT_THAT(node.contentSize(), isAt(20, 40));
    node.setPosition({100, 50});
    node.setScale({-1, 2});
    // The negative scale gives a negative width, not a box moved to the left. Vertically, 20
    // doubled and added to 50 makes 90.
    EXPECT_THAT(node.getRealBoundingBox(), isBox(100, 90, -20, 80));

    node.setSkin("big");
    node.setMirrored(true);
    EXPECT_THAT(node.contentSize(), isAt(80, 20));
    // Mirroring happens about the root: -30 to 50 becomes -50 to 30.
    EXPECT_THAT(node.localBox(), isBox(-50, 40, 80, 20));
    EXPECT_TRUE(node.getIsFlipX());
    node.setContentSize({500, 500});
    EXPECT_THAT(node.add({}).toWorld({1, 0}), isAt(99, 50))
        << "children count from the root, unmirrored, whatever the content size";
}

TEST_F(SkeletonNodeTest, ALargeStepReportsEveryCompletionAndCarriesTheRest) {
    node.playOnce("Wave").then("Idle_EB").thenLoop("Idle");
    // Wave takes 2, Idle_EB 0.5 and two rounds of Idle 2 more, which leaves the third round at
    // 0.75.
    node.advance(2 + 0.5f + 2 + 0.75f);
    EXPECT_THAT(heard, ElementsAre("Wave", "Idle_EB", "Idle loop", "Idle loop"));

    heard.clear();
    node.then("Idle_EB");
    // Brings Idle to 0.875, short of its end, so the queued animation has to wait.
    node.advance(0.125f);
    EXPECT_EQ(node.animation(), "Idle") << "the loop is played to its end";
    node.advance(60);
    // With the queue finished, more time reports nothing new.
    node.advance(60);
    EXPECT_THAT(heard, ElementsAre("Idle loop", "Idle_EB"));
    EXPECT_THAT(node.bonePosition("hand"), Optional(isAt(90, 0)))
        << "holds the last pose, without Idle's move";
}

TEST_F(SkeletonNodeTest, ReplacedEntriesReportNothingAndAListenerMayReplace) {
    node.playOnce("Wave").then("Wave").advance(1);
    // Wave is only half done here, so it is dropped unheard together with the one queued behind
    // it.
    node.loop("Idle").then("Wave");
    afterCompletion = [&] {
        // Limited to the first completion, as the hook would otherwise start the pair anew each
        // time.
        if (heard.size() == 1) node.playOnce("Idle_EB").then("Idle");
    };
    node.setTimeScale(2);
    run(4);
    EXPECT_THAT(heard, ElementsAre("Idle loop", "Idle_EB", "Idle"));
}

TEST_F(SkeletonNodeTest, AListenerThatPausesStopsTheFrameButNotTheHand) {
    afterCompletion = [&] { node.pause(); };
    node.playOnce("Idle_EB").thenLoop("Idle");
    run(20, 10);
    EXPECT_THAT(heard, ElementsAre("Idle_EB"));
    // Advancing by hand works on a paused node, even though the hook pauses it again at each
    // completion. Idle starts from zero here, so 2 seconds make exactly two rounds.
    node.advance(2);
    EXPECT_THAT(heard, ElementsAre("Idle_EB", "Idle loop", "Idle loop"));
    node.advance(0.5f);
    EXPECT_THAT(node.bonePosition("hand"), Optional(isAt(10 + 40 * std::sqrt(0.5f), 40 * std::sqrt(0.5f))))
        << "halfway round the short way, and the step not yet taken";
}

TEST_F(SkeletonNodeTest, AListenerMayRemoveItsNode) {
    // The node goes away inside its own callback, and the rest of the step must neither touch it
    // nor report further rounds.
    afterCompletion = [&] { node.remove(); };
    node.loop("Idle");
    run(10, 10);
    EXPECT_THAT(heard, ElementsAre("Idle loop"));
}

TEST_F(SkeletonNodeTest, AnAnimationWithoutLengthCompletesOnceAStep) {
    node.loop("Still").advance(1);
    afterCompletion = [&] { node.playOnce("Still"); };
    // With no length to use up the time, a loop could complete for ever within one step. The limit
    // of one also covers the replacement started by the hook, which is not heard.
    node.advance(1);
    EXPECT_THAT(heard, ElementsAre("Still loop", "Still loop"));
}

TEST_F(SkeletonNodeTest, TheCallersChangesLastUntilAnAnimationKeysThem) {
    node.setBoneScaleX("arm", 1);
    node.clearAttachment("card");
    node.loop("Idle").advance(1);
    // The arm's scale of 1 halves the hand's distance from 40 to 20, and Idle, which does not key
    // it, leaves it so.
    EXPECT_THAT(node.bonePosition("hand"), Optional(isAt(10, 20)));
    EXPECT_THAT(drawn(), IsEmpty());

    node.playOnce("Idle_EB").then("Wave").advance(0.5f);
    // Both changes are gone: the box joins the flag, 30 by 20, with the card above it, 20 by 40.
    EXPECT_THAT(node.localBox(), isBox(0, 0, 30, 60));
}

TEST_F(SkeletonNodeTest, OneIdleLoopInFiveIsFollowedByTheFidget) {
    node.setIdleEB();
    const auto fidgetsAfter = [&](const auto& start) {
        int fidgets = 0;
        for (int i = 0; i < 500; ++i) {
            // At a time scale of 0.6 this is about 1.2 seconds of animation: one Idle completes,
            // and a fidget begun then is 0.2 into its 0.5 and can still be seen.
            start().advance(2 - 1e-3f);
            fidgets += node.animation() == "Idle_EB";
        }
        return fidgets;
    };
    node.setTimeScale(0.6f);
    // One in five of 500 is 100; independent draws would scatter by about 9, so 25 leaves room.
    // The return type auto& matters, since a plain lambda would return the node by value.
    EXPECT_NEAR(fidgetsAfter([&]() -> auto& { return node.loop("Idle"); }), 100, 25);
    EXPECT_EQ(fidgetsAfter([&]() -> auto& { return node.playOnce("Idle"); }), 0);
    // About 2.2 seconds, enough for Wave to complete once and show that its loops bring no fidget.
    node.setTimeScale(1.1f);
    EXPECT_EQ(fidgetsAfter([&]() -> auto& { return node.loop("Wave"); }), 0);
}

TEST_F(SkeletonNodeTest, DrawsOnlyTheKeptPartOfAPictureUnderTintAndOpacity) {
    node.setSkin("big");
    node.setPosition({100, 0});
    node.setColor({255, 0, 255});
    node.setOpacity(128);
    // The picture is 80 by 20 with its top left at 70, 60. What is kept starts at 0.1 across and
    // 0.3 down, hence 70 + 8 and 60 - 6.
    EXPECT_THAT(drawn(), Contains(shows(isAt(78, 54), isAt(0.5f, 0.3f))));
    EXPECT_THAT(drawn(), Contains(shows(isAt(118, 42), isAt(0.56f, 0.2f))));
    // Tint and opacity are multiplied into the colour, so 255 at opacity 128 gives 128 in red,
    // blue and alpha.
    EXPECT_EQ(drawn().at(0).color, (Color{128, 0, 128, 128}));

    node.playOnce("Wave").advance(1);
    EXPECT_THAT(drawn(), ElementsAre(shows(isAt(100, 0), isAt(0, 0)), shows(isAt(130, 0), isAt(0.2f, 0)),
                                     shows(isAt(110, 28), isAt(0, 0.1f))))
        << "the linked flag with its own picture, and not the card that has faded";
}

TEST_F(SkeletonNodeTest, AConfinedTintSparesTheOtherSlotsButOpacityDoesNot) {
    node.setColor({255, 0, 255});
    node.setOpacity(128);
    node.confineTintTo("cloth");
    // The first vertex belongs to the card, which is drawn before the cloth.
    EXPECT_EQ(drawn().at(0).color, (Color{128, 128, 128, 128}));
    node.confineTintTo("card");
    EXPECT_EQ(drawn().at(0).color, (Color{128, 0, 128, 128}));
}

TEST_F(SkeletonNodeTest, UnknownNamesDoNothingAndAreNoted) {
    node.loop("Idle").playOnce("Jump").setSkin("gold");
    node.clearAttachment("hat");
    EXPECT_FALSE(node.setBoneScaleX("tail", 2));
    EXPECT_EQ(node.animation(), "Idle");
    // The list is in alphabetical order, not in the order of the calls.
    EXPECT_THAT(engine.assets().missing(),
                ElementsAre("rigs/sample.json: animation Jump", "rigs/sample.json: bone tail",
                            "rigs/sample.json: skin gold", "rigs/sample.json: slot hat"));
}

TEST_F(SkeletonNodeTest, AFileIsReadOnceForAllItsNodes) {
    writeFile("rigs/sample.json", "damaged since the first node read it");
    auto& second = scene().add<SkeletonNode>({}, "rigs/sample.json");
    // The overwritten file would fail to parse, so a right size shows that the data was shared.
    EXPECT_THAT(second.contentSize(), isAt(20, 40));
    EXPECT_THAT(engine.assets().missing(), IsEmpty());
}

TEST_F(SkeletonNodeTest, ADamagedFileGivesAnEmptyNode) {
    // Clears the stage, so that the last check on drawn vertices sees just the empty nodes.
    node.remove();
    writeFile("rigs/sample.skel", sampleSkeleton);
    writeFile("rigs/no_atlas.json", sampleSkeleton);
    // In turn: JSON text under the binary extension, a sound skeleton without an atlas, and no
    // file at all.
    for (const char* file : {"rigs/sample.skel", "rigs/no_atlas.json", "rigs/absent.skel"}) {
        auto& empty = scene().add<SkeletonNode>({}, file, "big");
        empty.loop("Idle").setMirrored(true);
        run(0.1f);
        EXPECT_EQ(empty.contentSize(), (Size{1, 1})) << file;
        EXPECT_FALSE(empty.getIsFlipX());
    }
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(engine.assets().missing(), Contains("rigs/sample.skel"));
}

}  // namespace
}  // namespace zentaqo
