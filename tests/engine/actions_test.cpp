/*
 * Checks how actions move a node through time, by stepping a bare engine by chosen frame lengths
 * and reading the node afterwards. The fixture's counting step marks when a sequence reaches a
 * point. The first tests fix the arithmetic of single actions and of time left over in a frame.
 * The later ones change the node while its actions run, by ending, pausing or moving it from
 * within a step.
 */
#include "engine/actions.h"

#include <cmath>

#include "engine/particles.h"

#include "support/bare_engine.h"
#include "support/near.h"

namespace zentaqo {
namespace {

class Actions : public BareEngine {
protected:
    Node& node = scene().add({});
    int steps = 0;
    const Action count = [this] { ++steps; };
};

// The parts add up to 4.4 seconds. With frames of 1.1, three steps must not reach the end and the
// fourth must, so time left over from one part has to pass into the next within the same frame.
TEST_F(Actions, ATimelineKeepsItsLengthAtAnyFrameRate) {
    for (const float frame : {0.001f, 1 / 60.f, 0.044f, 1.1f}) {
        steps = 0;
        node.run(sequence(delay(0.4f), moveBy(1.5f, {1, 0}), delay(0.3f), delay(0), delay(0.7f), delay(1.5f),
                          count));
        run(4.4f - frame, frame);
        EXPECT_EQ(steps, 0) << frame;
        engine.step(frame);
        EXPECT_EQ(steps, 1) << frame;
    }
}

TEST_F(Actions, MovesOnOneNodeAddUp) {
    node.run(moveBy(1, {100, 0}));
    node.run(jumpTo(1, {0, 50}, 40));
    run(0.5f);
    // Each action adds its own change: the move gives x 50, the jump gives half of its 50 in y
    // plus its full height of 40. Setting positions outright would lose one of them.
    EXPECT_THAT(node.position(), IsAt(50, 25 + 40));
    run(1);
    EXPECT_THAT(node.position(), IsAt(100, 50));
}

TEST_F(Actions, ABezierBendsTowardsItsControlPoints) {
    node.run(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));
    run(0.5f);
    // At the half the weights are 1/8, 3/8, 3/8 and 1/8: x is 30 + 10 = 40 and y is 30 + 30 = 60.
    EXPECT_THAT(node.position(), IsAt(40, 60));
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    node.setRotation(350);
    node.run(rotateTo(1, 10));
    run(0.5f);
    // From 350 to 10 it is 20 forwards, so halfway is 360; the long way back would pass 180.
    EXPECT_NEAR(node.rotation(), 360, 0.01);
}

TEST_F(Actions, EaseBackOutOvershootsAndSettles) {
    node.setScale(0);
    node.run(easeBackOut(scaleTo(1, 2)));
    run(0.6f);
    EXPECT_NEAR(node.scale(), 2.2f, 0.01);
    run(0.4f);
    EXPECT_EQ(node.scale(), 2);
}

TEST_F(Actions, EveryKindTakesEffectAtOnceWhenItHasNoLength) {
    node.setRotation(350);
    node.run(sequence(moveBy(0, {1, 2}), moveTo(0, {5, 5}), jumpTo(0, {7, 7}, 40),
                      bezierTo(0, {1, 1}, {2, 2}, {9, 9}), rotateBy(0, 10), rotateTo(0, 20), scaleTo(0, 3),
                      fadeTo(0, 100), easeBackOut(scaleTo(0, 4)), easeBackIn(fadeOut(0)), delay(0),
                      repeat(3, rotateBy(0, 1)), count));
    engine.step(1 / 60.f);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(node.position(), IsAt(9, 9));
    // 350 + 10, then to 20, then three times 1 makes 23, perhaps with a full turn added, which the
    // remainder removes.
    EXPECT_NEAR(std::remainder(node.rotation() - 23, 360.f), 0, 0.01);
    EXPECT_EQ(node.scale(), 4);
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Actions, RepeatsCatchUpInALongFrameButNeverSpinOnNoTime) {
    node.run(repeatForever(after(0.1f, count)));
    engine.step(1);
    EXPECT_EQ(steps, 10);

    node.stopAllActions();
    node.run(repeatForever(count));
    engine.step(1);
    // Ten were counted before, so the frame may add fewer than ten. Without a limit, a repeat that
    // takes no time would never leave the frame.
    EXPECT_LT(steps, 20);
}

TEST_F(Actions, AStepMayEndItsOwnSequenceInAnyWay) {
    const std::vector<std::function<void(Node&)>> endings{
        [](Node& self) { self.stopAllActions(); },   [](Node& self) { self.stopAction(7); },
        [](Node& self) { self.remove(); },           [](Node& self) { self.parent()->removeAllChildren(); },
        [](Node& self) { self.parent()->remove(); },
    };
    for (const auto& ending : endings) {
        // A grandchild of the scene, so that an ending can remove the parent and not just the
        // node. It must not be touched after the run.
        Node& self = scene().add({}).add({});
        self.run(repeat(2, sequence([&] { ending(self); }, count)), 7);
        run(0.1f);
        EXPECT_EQ(steps, 0);
    }
}

TEST_F(Actions, AnActionStartedByAStepBeginsWithTheNextFrame) {
    Node& later = scene().add({});
    node.run([&] { later.run(count); });
    engine.step(0.1f);
    EXPECT_EQ(steps, 0);
    engine.step(0.1f);
    EXPECT_EQ(steps, 1);
}

TEST_F(Actions, PausingHoldsOldAndNewActionsButNotTheChildren) {
    Node& child = node.add({});
    node.run(moveBy(1, {10, 0}));
    child.run(count);
    node.pause();
    node.run(moveBy(1, {0, 10}));
    run(2);
    EXPECT_THAT(node.position(), IsAt(0, 0));
    // The child's step ran although its parent was paused.
    EXPECT_EQ(steps, 1);
    node.resume();
    run(0.5f);
    EXPECT_THAT(node.position(), IsAt(5, 5));
}

TEST_F(Actions, PausingHoldsTheUpdateAndTheNodesOwnMotion) {
    struct Ticker : Node {
        int ticks = 0;
        void update(float /*seconds*/) override { ++ticks; }
    };
    auto& ticker = scene().add<Ticker>({});
    ticker.scheduleUpdate();
    auto& sparks = scene().add<ParticleSystem>(
        {}, ParticleSettings{.maxParticles = 100, .emissionRate = 100, .life = {10}});
    ticker.pause();
    sparks.pause();
    run(0.5f);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(sparks.particleCount(), 0u);

    ticker.resume();
    sparks.resume();
    run(0.5f);
    // Half a second is 30 frames and, at 100 a second, 50 particles; nothing is made up for the
    // pause.
    EXPECT_EQ(ticker.ticks, 30);
    EXPECT_EQ(sparks.particleCount(), 50u);
}

TEST_F(Actions, AStepThatPausesItsOwnNodeHoldsTheStepsAfterIt) {
    node.run(sequence(after(0.05f, [&] { node.pause(); }), count, moveBy(1, {10, 0})));
    // The pause comes 0.05 into a frame of 0.5, and the rest of that frame must not reach the next
    // step.
    run(1, 0.5f);
    EXPECT_EQ(steps, 0);
    node.resume();
    run(0.5f);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(node.position(), IsAt(5, 0));
}

TEST_F(Actions, ANodeThatChangesParentKeepsItsActions) {
    Node& basket = scene().add({});
    // The node changes parent while its own sequence is being run, and the move must carry on
    // there.
    node.run(sequence([&] { node.moveInto(basket, -1); }, moveBy(1, {10, 0})));
    run(1);
    EXPECT_EQ(node.parent(), &basket);
    EXPECT_THAT(node.position(), IsAt(10, 0));
}

}  // namespace
}  // namespace zentaqo
