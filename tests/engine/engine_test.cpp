/*
 * Feeds touches, keys, fades and time steps to an engine and compares what its scene hears with
 * what is expected. The fixture installs a scene that appends a line to the fixture's own list for
 * each event, so the list carries on when one such scene replaces another. A touch taken by a node
 * leaves no line there, which is how the tests tell a taken touch from one passed on.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/button.h"
#include "engine/text.h"
#include "support/bare_engine.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes every touch and writes down what it hears.
class Listener : public Scene {
public:
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

    bool touchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void onKeyReleased(Key /*key*/) override { heard.emplace_back("key"); }

private:
    void note(const char* phase, const Touch& touch) {
        heard.push_back(
            concat(phase, " ", touch.id, " from ", int(touch.start.x), " by ", int(touch.delta().x)));
    }

    std::vector<std::string>& heard;
};

class Input : public BareEngine {
protected:
    Input() { engine.replaceScene(listener); }

    std::vector<std::string> heard;
    const SceneFactory listener = [this] { return std::make_unique<Listener>(heard); };
};

TEST_F(Input, EachFingerKeepsItsStartAndItsLastPlace) {
    engine.touchBegan(1, {10, 0});
    engine.touchBegan(2, {500, 0});
    engine.touchMoved(1, {15, 0});
    // The delta counts from the last place, the start stays: a lift at 17 after a move to 15 reads
    // "from 10 by 2".
    engine.touchEnded(1, {17, 0});
    // Cancels finger 2, which is still down, and forgets it, so its late lift below adds no line.
    engine.enterBackground();
    engine.enterForeground();
    engine.touchEnded(2, {500, 0});
    EXPECT_THAT(heard, ElementsAre("began 1 from 10 by 0", "began 2 from 500 by 0", "moved 1 from 10 by 5",
                                   "ended 1 from 10 by 2", "cancelled 2 from 500 by 0"));
}

TEST_F(Input, ATouchGoesToTheTopmostVisibleTakerFirst) {
    struct Taker : Node {
        Taker(std::vector<int>& takers, int me) : takers(takers), me(me) {}
        bool touchBegan(const Touch& /*touch*/) override {
            takers.push_back(me);
            return true;
        }
        std::vector<int>& takers;
        int me;
    };
    std::vector<int> takers;
    // Nodes 1 and 4 share a z, so the one added later, 4, is asked first. Node 3 lies under its
    // parent because its z is negative.
    auto& high = scene().add<Taker>({.z = 5}, takers, 1);
    scene().add<Taker>({.z = 1}, takers, 2);
    high.add<Taker>({.z = -3}, takers, 3);
    auto& highest = scene().add<Taker>({.z = 5}, takers, 4);
    const auto tap = [&] {
        engine.touchBegan(1, {10, 10});
        engine.touchEnded(1, {10, 10});
    };
    tap();
    highest.setVisible(false);
    tap();
    // This hides the child 3 along with its parent, so the third tap falls through to 2.
    high.setVisible(false);
    tap();
    EXPECT_THAT(takers, ElementsAre(4, 1, 2)) << "the child under its parent, and hidden nodes, come after";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Input, AnEnabledButtonTakesItsTouchEvenWhenTransparentAndActsOnlyIfItLiftsThere) {
    writePicture("b.png", 100, 100);
    auto& button = scene().add<Button>({}, "b.png");
    int taps = 0;
    button.onTap([&] { ++taps; });
    button.setOpacity(0);
    const auto stroke = [&](Vec2 to) {
        engine.touchBegan(1, {10, 10});
        engine.touchEnded(1, to);
    };

    // Of the next three touches only this one counts: the second lifts outside the 100 by 100
    // picture and the third is cancelled.
    stroke({20, 20});
    stroke({200, 200});
    engine.touchBegan(1, {10, 10});
    engine.touchCancelled(1);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(heard, IsEmpty());

    button.setEnabled(false);
    // Once disabled, the button lets the touch through to the scene, which notes its beginning and
    // its end.
    stroke({20, 20});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Input, AFadeSwallowsInputAndFurtherSceneChanges) {
    engine.touchBegan(1, {10, 0});
    heard.clear();
    ASSERT_TRUE(engine.replaceScene(listener, 0.5f));
    const Scene* incoming = engine.scene();

    run(0.4f);
    engine.touchBegan(2, {10, 0});
    engine.keyReleased(Key::Back);
    EXPECT_FALSE(engine.replaceScene(listener, 0.5f));
    // 0.4 and 0.2 seconds together outlast the fade of 0.5. The lifts still go unheard, as finger
    // 1 began in the old scene and finger 2 during the fade.
    run(0.2f);
    engine.touchEnded(1, {10, 0});
    engine.touchEnded(2, {10, 0});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(engine.scene(), incoming);

    engine.keyReleased(Key::Back);
    EXPECT_THAT(heard, ElementsAre("key"));
}

TEST_F(Input, AStepMayChangeTheSceneTwiceWithoutAFade) {
    int steps = 0;
    scene().run(sequence(
        [&] {
            // The scene is replaced from within its own action, so it must stay alive until the
            // frame is over. The second step no longer runs it.
            engine.replaceScene(listener);
            engine.replaceScene(listener);
        },
        [&] { ++steps; }));
    engine.step(0.1f);
    engine.step(0.1f);
    EXPECT_EQ(steps, 1) << "the old scene finishes the frame it was in";
}

TEST_F(Input, TheIncomingSceneRunsFromTheStartOfTheFadeAndNothingRunsInTheBackground) {
    engine.replaceScene(listener, 0.5f);
    scene().run(moveBy(1, {100, 0}));
    run(0.1f);
    engine.enterBackground();
    run(5);
    // A tenth of a second of a move by 100 a second gives 10; the 5 seconds in the background add
    // nothing.
    EXPECT_NEAR(scene().position().x, 10, 0.01);
}

}  // namespace
}  // namespace zentaqo
