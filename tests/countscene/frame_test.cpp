/*
 * Plays rounds of the counting scene with simulated fingers and checks what is shown, spoken and
 * asked for, and when. A round goes from the intro through counting to the reward and the end
 * dialog; open, start, count and playToEndDialog bring a test to the stage it needs. The ways out
 * lead to factories that note the wish in asked and give no scene, so a round goes on after a
 * button is tapped. Durations are differences of room.clock, with tolerances of a few frames.
 */
#include "countscene/count_base_scene.h"
#include "countscene/hint_hand.h"
#include "countscene/progress_dial.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/clipping_node.h"
#include "engine/label.h"
#include "engine/layers.h"
#include "engine/particles.h"
#include "screens/screens.h"
#include "support/game_test.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

constexpr Vec2 hintFrom{600, 400};
constexpr Vec2 hintTo{900, 500};

/// Counts every tap, and keeps touch on whatever the frame says.
class TapGame : public CountBaseScene {
public:
    // The factory given to the engine takes no arguments, so the configuration travels through
    // this static, which open sets before each scene is made.
    inline static CountConfig next;
    /// Like a game that plays an animation when a finger lands, with touch off meanwhile.
    inline static bool busyOnPress = false;
    TapGame() : CountBaseScene(next) {}

private:
    void hint() override { showHand(hintFrom, hintTo); }
    bool onTouchBegan(const Touch& /*touch*/) override {
        if (busyOnPress) {
            touchEnabled = false;
            // Touch comes back by itself after half a second, whether or not the finger's lifting
            // was noticed.
            run(after(0.5f, enableTouch()));
        }
        return true;
    }
    void onTouchEnded(const Touch& /*touch*/) override {
        stopHint();
        // Capped at the target, so further taps report the target again instead of passing it.
        setProgress(counter = std::min(counter + 1, target));
        touchEnabled = true;
    }
};

// Launches the game with an empty splash scene and replaced ways out. The list asked runs on
// through all rounds of a test unless the test clears it.
class Frame : public GameTest {
protected:
    explicit Frame(const PlayroomOptions& options = {}) : GameTest(options) {
        Routes routes = allScreens();
        routes.splash = [] { return std::make_unique<Scene>(); };
        routes.numberGrid = [this] { return leaveFor("grid"); };
        routes.game = [this](int number) { return leaveFor(std::to_string(number)); };
        room.launch(routes);
    }

    /// Records the wish and gives no scene, so the game goes on.
    std::unique_ptr<Scene> leaveFor(const std::string& screen) {
        asked.push_back(screen);
        return nullptr;
    }

    // The flag is static and would carry over into the next test if a test ended while it was set.
    ~Frame() override { TapGame::busyOnPress = false; }

    // Clears the played sounds after the scene is replaced, so that those of the intro are the
    // first ones recorded.
    void open(const CountConfig& config) {
        TapGame::next = config;
        room.engine.replaceScene(CountBaseScene::createScene<TapGame>);
        room.audio.played.clear();
    }
    // Goes on through the intro until play begins, then forgets the sounds so far, the announced
    // number among them. The 1.05 seconds waited here count towards the delays of the round, as
    // the hint test shows. A failed ASSERT leaves only this helper, not the calling test.
    void start(const CountConfig& config) {
        open(config);
        ASSERT_TRUE(waitForPlay(child));
        room.audio.played.clear();
        child.wait(1.05f);
    }
    void count(int times = 1) {
        for (int i = 0; i < times; ++i) child.tap({900, 500});
    }
    // The last wait gives the dialog's buttons, which grow one after another, time to open before
    // a test taps them.
    void playToEndDialog(int number) {
        start({.number = number});
        count(number);
        ASSERT_TRUE(child.waitUntil([&] { return seesEndDialog(child); }));
        child.wait(1.2f);
    }
    void tapOn(const std::string& picture) { child.tap(centreOf(*child.sprite(picture))); }
    // The result of waitUntil is dropped, so a condition that never comes true shows only as a
    // time too long for the caller's expectation.
    double secondsUntil(const std::function<bool()>& condition) {
        const double start = room.clock;
        child.waitUntil(condition);
        return room.clock - start;
    }

    std::vector<std::string> asked;
};

TEST_F(Frame, EveryVehicleSpeaksAndHandsOverOnTimeAndIsOutOfSightByThen) {
    for (const auto vehicle : {IntroVehicle::Balloon, IntroVehicle::Tractor, IntroVehicle::Airplane}) {
        // Each vehicle is played several times, so that one lucky run isn't enough.
        for (int play = 0; play < 4; ++play) {
            open({.number = 12,
                  .keepsGameLayer = true,
                  .intro = {.only = vehicle, .tractor = {.extraExit = 0.1f}}});
            EXPECT_NEAR(secondsUntil([&] { return !counted().empty(); }), 2.2, 0.01);
            // The number may be shown as text or as animated digits; for 12 the digit 2 stands for
            // it.
            const auto label = child.sprite("fonts/");
            const Vec2 number = label ? centreOf(*label) : centreOf(*child.skeleton("res/anim/num/2"));
            EXPECT_TRUE((Rect{400, 200, 1120, 680}.contains(number))) << testing::PrintToString(number);
            // A tap during the intro. It must not count, so the only number spoken by the end is
            // still 12.
            count();
            EXPECT_NEAR(secondsUntil([&] { return bool(child.sprite(ProgressDial::folder)); }),
                        2.2 - 2 / 60.0, 0.01);
            EXPECT_THAT(counted(), ElementsAre(12));

            // By the handover no corner of anything drawn may lie further in than 5 units from the
            // edges. The margin leaves room for full-screen layers, whose corners lie on the edges
            // themselves.
            const DrawList& list = room.engine.buildDrawList();
            for (const Vertex& vertex : list.vertices()) {
                EXPECT_FALSE((Rect{5, 5, 1910, 1070}.contains(vertex.position))) << static_cast<int>(vehicle);
            }
        }
    }
}

TEST_F(Frame, TheVehicleDiffersFromTheLastAndFromTheOneAGameRulesOut) {
    const auto stored = [&] { return room.settings.getInt("intro_type_save", -1); };
    open({.number = 4, .intro = {.only = IntroVehicle::Balloon}});
    // The Balloon was last and is stored as 0. With the Tractor ruled out only 2 is left, and
    // after that only 0, so the choices alternate.
    for (int play = 0; play < 6; ++play) {
        open({.number = 9, .intro = {.never = IntroVehicle::Tractor}});
        EXPECT_EQ(stored(), play % 2 == 0 ? 2 : 0);
    }
    // With storesChoice off the value stays at the 0 of the last play above.
    open({.number = 5,
          .intro = {.only = IntroVehicle::Tractor, .storesChoice = false, .submarine = BannerConfig{}}});
    EXPECT_TRUE(child.sprite("res/game/intro/submarine"));
    EXPECT_EQ(stored(), 0);
}

TEST_F(Frame, TheTemplateCountsOneFingerAtATimeUpToItsOwnNumber) {
    room.engine.replaceScene(CountBaseScene::createScene<>);
    ASSERT_TRUE(waitForPlay(child));
    // The intro speaks the target first. This test doesn't clear the sounds, so that entry stays
    // in the list and is counted below.
    const int target = counted().at(0);
    child.wait(1.05f);
    child.press({500, 500}, 1);
    // A second finger taps while the first is down, and nothing may be counted.
    child.tap({600, 500});
    EXPECT_EQ(counted().size(), 1u);
    child.lift(1);
    ASSERT_TRUE(playUntilReward(child, 0));
    // One entry from the intro and one for each number up to the target.
    EXPECT_EQ(std::ssize(counted()), target + 1);
    EXPECT_EQ(counted().back(), target);
}

TEST_F(Frame, AFingerLiftedWhileTouchIsOffLocksNoOtherOut) {
    start({.number = 3});
    TapGame::busyOnPress = true;
    child.press({900, 500});
    // Touch went off when the finger landed, so this lift never reaches the game and counts
    // nothing.
    child.lift();
    EXPECT_THAT(counted(), testing::IsEmpty());
    // Just past the half second after which the game turns touch on again. The next finger must
    // then be accepted, although the first was never seen to leave.
    child.wait(0.55f);
    TapGame::busyOnPress = false;
    count();
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(Frame, ADelayedCountShowsAndSpeaksTheNumberItWasMadeFor) {
    room.settings.setInt("curr_lang", 3);
    start({.number = 4, .dial = {.progressDelay = 0.4f}});
    // All three taps fall within the delay of 0.4 seconds. Each must keep its own number, or the
    // voice would say 3 three times.
    count(3);
    EXPECT_THAT(counted(), testing::IsEmpty());
    child.wait(0.45f);
    EXPECT_THAT(counted(), ElementsAre(1, 2, 3));
    EXPECT_EQ(heard("res/snd/lang/ge/3.mp3"), 1);
    EXPECT_EQ(dynamic_cast<const Label&>(*child.sprite("fonts/")).text(), "3");
    // The dial's mask turns through 90 degrees over the whole count: 90 * 3 / 4 = 67.5.
    EXPECT_EQ(dynamic_cast<const ClippingNode&>(*child.sprite("res/game/menu/progress/progress_10")->parent())
                  .stencil()
                  .rotation(),
              67.5f);
}

/// Narrow enough that a dial 0.16 of the width high is lower than one 0.3 of the height high.
class NarrowFrame : public Frame {
protected:
    NarrowFrame() : Frame({.width = 1447, .height = 1080}) {}
};

TEST_F(NarrowFrame, TheDialIsAsHighAsTheSmallerOfItsSharesToTheLastBit) {
    // 0.16 * 1447 = 231.52 is below 0.3 * 1080 = 324, so the first case is bound by the width and
    // the second by the height.
    for (const double widthShare : {0.16, 1.0}) {
        start({.number = 14, .dial = {.maxWidth = widthShare}});
        const auto dial = child.sprite("res/game/menu/progress/progress.png");
        ASSERT_TRUE(dial);
        const double height = std::min(widthShare * 1447, 0.3 * 1080);
        // Compared exactly: the division has to be done in double and rounded to float once, at
        // the end.
        EXPECT_EQ(dial->scale(), static_cast<float>(height / dial->contentSize().height)) << widthShare;
        EXPECT_THAT(dial->boundingBox().at(1, 1), IsAt(1447, 1080));
    }
}

TEST_F(Frame, TheHintRepeatsUntilTheFirstSuccessAndOnlyInSixtyPlays) {
    const CountConfig config{.number = 5, .hint = {.key = "help", .firstDelay = 4, .gesture = Gesture::Drag}};
    const auto pressing = [&] { return bool(child.sprite("res/menu/hand_1")); };
    // One play short of the limit, so this round still shows the hint and the next one must not.
    room.settings.setInt("help", 59);
    start(config);
    // The hand sets out after 4 seconds and presses 0.4 later; start has already used up 1.05 of
    // that.
    EXPECT_NEAR(secondsUntil(pressing), 4.4 - 1.05, 0.04);
    EXPECT_THAT(placeOf(*child.sprite("res/menu/hand")), IsAt(hintFrom.x, hintFrom.y));
    child.wait(1);
    EXPECT_THAT(placeOf(*child.sprite("res/menu/hand")), IsAt(hintTo.x, hintTo.y));
    // With the second waited above, the presses come 10 seconds apart.
    EXPECT_NEAR(secondsUntil(pressing), 9, 0.04);
    // This success falls just as the hand presses, so the wait lets that picture go before the
    // test looks for another press.
    count();
    child.wait(1);
    EXPECT_FALSE(child.waitUntil(pressing));

    start(config);
    EXPECT_FALSE(child.waitUntil(pressing));
    // The round without a hint doesn't raise the number any further.
    EXPECT_EQ(room.settings.getInt("help", 0), 60);
}

TEST_F(Frame, EachKindOfHintPressesAndLetsGoOnTimeWhereItShould) {
    // Both times are in seconds from the call of perform. The last point is where the hand lets go
    // and then fades out, which is back at the start for DragAndBack and for the taps.
    struct Case {
        Gesture gesture;
        double pressedFrom;
        double releasedAt;
        Vec2 lastPoint;
    };
    const Vec2 from = hintFrom;
    const Vec2 to = hintTo;
    Node& scene = *room.engine.scene();
    auto& hand = scene.add<HintHand>(HintHand::place, Size{1920, 1080});
    const Size size = hand.boundingBox().size();
    const auto pressed = [&] { return bool(child.sprite("res/menu/hand_1")); };
    const auto released = [&] { return !pressed(); };
    // One hand performs all gestures in turn, so each must also undo what the one before left
    // behind, such as the opacity of 0.
    for (const Case& c : {Case{Gesture::Base, 0.4, 0.9, to},
                          {Gesture::Drag, 0.4, 1.0, to},
                          {Gesture::QuickDrag, 0.4, 0.8, to},
                          {Gesture::DragAndBack, 0.4, 1.3, from},
                          {Gesture::Tap, 0.4, 0.9, from},
                          {Gesture::LongTap, 0.4, 1.4, from},
                          {Gesture::ShortTap, 0.4, 0.7, from},
                          {Gesture::QuickTap, 0.25, 0.55, from},
                          {Gesture::RisingTap, 0.3, 0.8, from}}) {
        SCOPED_TRACE(static_cast<int>(c.gesture));
        hand.perform(c.gesture, from, to);
        // The rising tap comes up from the middle of the lower edge, the others from beyond the
        // lower left corner.
        const float startX = c.gesture == Gesture::RisingTap ? 960 : -size.width;
        EXPECT_THAT(hand.position(), IsAt(startX, -size.height));
        EXPECT_EQ(hand.opacity(), 255);
        EXPECT_NEAR(secondsUntil(pressed), c.pressedFrom, 0.02);
        EXPECT_THAT(hand.position(), IsAt(from.x, from.y));
        EXPECT_NEAR(secondsUntil(released), c.releasedAt - c.pressedFrom, 0.02);
        EXPECT_THAT(hand.position(), IsAt(c.lastPoint.x, c.lastPoint.y));
        // Long enough for the hand to fade out after letting go; it must do so without moving.
        child.wait(0.32f);
        EXPECT_EQ(hand.opacity(), 0);
        EXPECT_THAT(hand.position(), IsAt(c.lastPoint.x, c.lastPoint.y));
    }
    // A new hint in the middle of one starts again from outside the screen, still pressed.
    hand.perform(Gesture::Tap, from, to);
    // Half a second in, the tap is being held, as it presses from 0.4 to 0.9.
    child.wait(0.5f);
    hand.perform(Gesture::Tap, from, to);
    EXPECT_THAT(hand.position(), IsAt(-size.width, -size.height));
    EXPECT_TRUE(pressed());
}

TEST_F(Frame, LeavingTakesASecondTapWhereTheLanguageHasAHintForIt) {
    start({.number = 5});
    tapOn("res/menu/btn_menu");
    // By now the first request has run out, so the back key only asks again, with one dialog on
    // the screen and not two. After 1.3 seconds the request still holds, and the next tap leaves.
    child.wait(1.6f);
    child.pressBack();
    EXPECT_THAT(asked, testing::IsEmpty());
    EXPECT_EQ(child.sprites("res/menu/dialog_home_en").size(), 1u);
    child.wait(1.3f);
    tapOn("res/menu/btn_menu");
    EXPECT_THAT(asked, ElementsAre("grid"));
    EXPECT_EQ(room.audio.timesAllStopped, 1);

    // This language has no picture for the question, so a single press leaves. The back key works
    // during the intro too, when the buttons don't.
    room.settings.setInt("curr_lang", 2);
    open({.number = 5});
    tapOn("res/menu/btn_menu");  // the buttons sleep during the intro
    tapOn("res/menu/btn_next");
    EXPECT_EQ(asked.size(), 1u);
    child.pressBack();
    EXPECT_EQ(asked.size(), 2u);

    // Both Vietnamese voices ask for the second tap in their own picture.
    for (const int language : {7, 8}) {
        room.settings.setInt("curr_lang", language);
        start({.number = 5});
        tapOn("res/menu/btn_menu");
        EXPECT_EQ(asked.size(), 2u) << language;
        EXPECT_TRUE(child.sprite("res/menu/dialog_home.png")) << language;
        tapOn("res/menu/btn_menu");
        EXPECT_EQ(asked.size(), 3u) << language;
        // Brings the list back to two entries for the next language.
        asked.pop_back();
    }
}

TEST_F(Frame, TheNextButtonLeadsOnAndKeepsWorkingWhenNoSceneComes) {
    // After 5 comes 6, while 0 leads to 0 again. Each is asked for twice, because the first tap
    // brought no scene and must not use up the button.
    for (const auto& [number, next] : {std::pair{5, "6"}, {0, "0"}}) {
        asked.clear();
        start({.number = number});
        tapOn("res/menu/btn_next");
        tapOn("res/menu/btn_next");
        EXPECT_THAT(asked, ElementsAre(next, next)) << number;
        EXPECT_EQ(heard("res/snd/button.mp3"), 2);
        // Counting must still work after the failed attempts to leave.
        count();
        EXPECT_THAT(counted(), ElementsAre(1)) << number;
    }
}

TEST_F(Frame, TheRewardComesOnceHoldsTheWaysOutAndPopsUnderASlidingFinger) {
    std::set<std::size_t> totals;
    // The reward comes in two kinds. The totals collected over eight plays must be exactly 21 and
    // 50, so both kinds have to turn up and neither may vary in number.
    for (int play = 0; play < 8; ++play) {
        start({.number = 1});
        count(2);  // reaches the target twice
        EXPECT_NEAR(secondsUntil([&] { return seesReward(child); }), 0.45, 0.03);
        // Neither the back key nor the next button may lead out during the reward; asked is still
        // empty at the end.
        child.pressBack();
        child.pressBack();
        tapOn("res/menu/btn_next");
        child.wait(6);
        const auto rising = [&] { return child.sprites("res/game/balloon/").size(); };
        // insert gives the element whether or not it is new, so total is this play's number in
        // either case.
        const std::size_t total = *totals.insert(rising()).first;
        child.drag({0, 200}, {1920, 200});
        EXPECT_LT(rising(), total);
        // A popped balloon changes from a sprite to a skeleton, so the two together still make the
        // total.
        EXPECT_EQ(rising() + child.skeletons("res/").size(), total);

        // The dialog comes 9.8 seconds after the reward, of which the wait and the drag have used
        // about 6.4.
        EXPECT_NEAR(secondsUntil([&] { return seesEndDialog(child); }), 9.8 - 6.4, 0.05);
        const std::size_t left = rising();
        // With the dialog up, a sliding finger no longer pops anything.
        child.drag({0, 900}, {1920, 900});
        EXPECT_EQ(rising(), left);
        EXPECT_EQ(heard("res/snd/win.mp3"), 1);
    }
    EXPECT_THAT(totals, ElementsAre(21, 50));
    EXPECT_THAT(asked, testing::IsEmpty());
}

/// The scene's own children of one kind at one z.
template <class Kind>
std::vector<const Kind*> onScene(const Node& scene, int z) {
    std::vector<const Kind*> found;
    for (const auto& node : scene.children()) {
        // Only direct children are searched. The cast also accepts derived classes, so
        // onScene<Node> finds every child at that z.
        if (const auto* one = dynamic_cast<const Kind*>(node.get()); one && node->z() == z)
            found.push_back(one);
    }
    return found;
}

TEST_F(Frame, GameOverShowsStarsThenGrowsTheDialogButtonsInTurn) {
    std::set<bool> modes;
    // Plays until both kinds of reward have been seen, eight times at most.
    for (int play = 0; play < 8 && modes.size() < 2; ++play) {
        start({.number = 2});
        count(2);
        ASSERT_TRUE(child.waitUntil([&] { return heard("res/snd/win.mp3") == 1; }));
        const Node& scene = *room.engine.scene();
        const bool fireworks = !child.sprites("res/game/balloon/firecracker_").empty();
        modes.insert(fireworks);
        // The firework sky stays, and the dialog's own dim layer then stays clear.
        const auto sky = onScene<ColorLayer>(*onScene<Node>(scene, 99).at(0), 99);
        ASSERT_EQ(sky.size(), fireworks ? 1u : 0u);
        for (const ColorLayer* layer : sky) EXPECT_EQ(layer->opacity(), 120);

        // One frame past the moment the dialog is due.
        child.wait(1.5f + 1 / 60.f);
        const auto dims = onScene<ColorLayer>(scene, 1000);
        ASSERT_EQ(dims.size(), 1u);
        const auto buttons = onScene<Button>(scene, 1001);
        ASSERT_EQ(buttons.size(), 3u);
        const auto scales = [&] {
            std::vector<float> each;
            for (const Button* button : buttons) each.push_back(button->scale());
            return each;
        };
        // A button is 0.3 of the screen's height, 324 units, when fully grown. The three centres
        // stand one and a half button widths apart.
        const float s = buttons[0]->scaleForHeight(0.3f * 1080);
        const float bw = buttons[0]->contentSize().width * s;
        EXPECT_EQ(buttons[0]->picture(), "res/menu/btn_menu.png");
        EXPECT_THAT(buttons[0]->position(), IsAt(960, 540));
        EXPECT_THAT(buttons[1]->position(), IsAt(960 - 1.5f * bw, 540));
        EXPECT_THAT(buttons[2]->position(), IsAt(960 + 1.5f * bw, 540));
        child.wait(0.2f);
        // The buttons grow from left to right, but the list begins with the middle one, so its
        // second entry moves first.
        EXPECT_THAT(scales(), ElementsAre(0, testing::Gt(0), 0));
        child.wait(0.3f);
        EXPECT_THAT(scales(), ElementsAre(testing::Gt(0), testing::Gt(0), 0));
        child.wait(1.2f);
        EXPECT_THAT(scales(), testing::Each(testing::FloatNear(s, 1e-4f)));
        EXPECT_EQ(dims[0]->opacity(), fireworks ? 0 : 180);

        const auto stars = onScene<ParticleSystem>(scene, 119);
        EXPECT_EQ(stars.size(), 30u);
        for (const ParticleSystem* burst : stars) {
            EXPECT_TRUE((Rect{0, 0, 1920, 1080}.contains(burst->position())));
            EXPECT_EQ(burst->scale(), 1080 / 800.f);
        }
    }
    EXPECT_EQ(modes.size(), 2u);
}

TEST_F(Frame, TheEndDialogLeadsOnAndItsButtonsOutliveAFactoryThatGivesNoScene) {
    playToEndDialog(2);
    // All three are tapped in the same dialog: since no scene comes, each must leave the others
    // working.
    for (const char* button : {"replay", "menu", "next"}) tapOn(std::string("res/menu/btn_") + button);
    EXPECT_THAT(asked, ElementsAre("2", "grid", "3"));

    playToEndDialog(20);
    // After 20 there is no next number, so two buttons remain, each 324 units from the middle.
    EXPECT_FALSE(child.sprite("res/menu/btn_next"));
    EXPECT_THAT(placeOf(*child.sprite("res/menu/btn_replay")), IsAt(960 - 324, 540));
    EXPECT_THAT(placeOf(*child.sprite("res/menu/btn_menu")), IsAt(960 + 324, 540));
}

TEST_F(Frame, AdsFollowTheDaysOfPlayAndTheOverlayHoldsTheDialog) {
    struct Case {
        int day;
        bool prefersLocal;
        std::vector<std::string> calls;
    };
    const int firstDay = room.today.dayOfYear;
    // The first day only loads an ad, and day 2 shows it. From day 3 on, as tested here, the host
    // is asked first, and if it prefers its own ads the interstitial is left out. That case has to
    // stay last, because the checks after the loop need its overlay.
    for (const Case& c : {Case{0, true, {"loadInterstitial"}},
                          {2, true, {"loadInterstitial", "showInterstitial"}},
                          {3, false, {"loadInterstitial", "willShowLocalAds", "showInterstitial"}},
                          {3, true, {"loadInterstitial", "willShowLocalAds"}}}) {
        room.today.dayOfYear = firstDay + c.day;
        room.host.prefersLocalAds = c.prefersLocal;
        room.host.calls.clear();
        playToEndDialog(1);
        EXPECT_EQ(room.host.calls, c.calls);
    }
    // The overlay keeps the tap from the dialog until the back key closes it.
    tapOn("res/menu/btn_replay");
    EXPECT_THAT(asked, testing::IsEmpty());
    child.pressBack();
    tapOn("res/menu/btn_replay");
    EXPECT_THAT(asked, ElementsAre("1"));
}

TEST_F(Frame, ABalloonWiderThanTheScreenIsCentred) {
    Node& scene = *room.engine.scene();
    // No balloon fits a width of 10, so each must stand at the middle, x = 5.
    Reward reward(scene, 0, {10, 1080});
    reward.start(scene, scene);
    ASSERT_TRUE(seesReward(child));
    for (const auto& balloon : child.sprites("res/game/balloon/")) EXPECT_EQ(balloon->position().x, 5);
    // The reward goes at the end of this body while the scene lives on, so what it set running
    // there is stopped first.
    scene.stopAllActions();
}

}  // namespace
}  // namespace zentaqo
