/*
 * Tests the rules that the screens share: the safe area, headings, languages, first-day dates, the
 * sound switch and the promotion of other apps. `GameApplication` is asked through static
 * functions that take no engine, so a test first has one running. Tests without a scene build it
 * from `WindowlessServices` and a host of their own, while the fixtures use the `room` and `child`
 * of `GameTest`.
 */
#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/languages.h"
#include "app/promotion.h"
#include "app/settings.h"
#include "engine/label.h"
#include "platform/desktop_host.h"
#include "support/game_test.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using Application = GameTest;

/// The services of an engine without a window, for the helpers that need one running but no scene: the host
/// and what else differs are the caller's.
struct WindowlessServices {
    NullRenderer renderer;
    SdlMedia media;
    RecordingAudio audio{""};
    MemorySettings settings;

    // The engine works with these members and the caller's host, so both must be declared before
    // it and outlive it.
    Services with(Host& host, View view = {{1600, 900}, {0, 0, 1600, 900}}) {
        return {.view = view,
                .renderer = renderer,
                .media = media,
                .audio = audio,
                .settings = settings,
                .host = host};
    }
};

TEST(SafeArea, TheWiderSideMarginIsCutBackButNeverBelowTheOther) {
    struct Case {
        float left, right, newLeft, newRight;
    };
    // A margin of 100 beside 0 shrinks to 60. Beside 80 it stops at 80, since 60 would fall below
    // the other side. Equal margins stay, and so do the bottom edge at 20 and the height of 870.
    for (const Case c : {Case{100, 0, 60, 0}, {100, 80, 80, 80}, {0, 100, 0, 60}, {50, 50, 50, 50}}) {
        WindowlessServices services;
        ScriptedHost host;
        const Engine engine(services.with(host, {{1600, 900}, {c.left, 20, 1600 - c.left - c.right, 870}}));
        EXPECT_EQ(GameApplication::getSafeAreaRect(),
                  (Rect{c.newLeft, 20, 1600 - c.newLeft - c.newRight, 870}));
    }
}

// Game 12 truncates headings to whole degrees, so the last bit counts: 277.99997 is not 278.
TEST(Headings, AreWorkedOutTheSameWayOnEveryDevice) {
    // The heading runs from the second point to the first: from {0, 0} to {1, 1} is 45, and the
    // opposite is 225. The comparison is exact on purpose, because a result rounded up to 278
    // would truncate to another degree.
    for (const auto& [p, q, heading, opposite] : std::vector<std::tuple<Vec2, Vec2, float, float>>{
             {{1, 1}, {0, 0}, 45, 225},
             {{-180, 30}, {5, 4}, 277.999969f, 97.9999847f},
             {{-163, -152}, {0, 0}, 226.999985f, 46.9999886f},
             {{700, 100}, {-1, 2}, 82.0416107f, 262.041626f},
         }) {
        EXPECT_EQ(GameApplication::getAngel(p, q), heading) << p.x << "," << p.y;
        EXPECT_EQ(GameApplication::getDayAngel(p, q), opposite) << p.x << "," << p.y;
    }
}

TEST(Headings, GrowClockwiseFromStraightUp) {
    const std::vector<std::pair<Vec2, float>> cases{{{0, 1}, 0},    {{1, 1}, 45},   {{1, 0}, 90},
                                                    {{1, -1}, 135}, {{0, -1}, 180}, {{-1, -1}, 225},
                                                    {{-1, 0}, 270}, {{-1, 1}, 315}, {{0, 0}, 0}};
    for (const auto& [offset, heading] : cases) {
        // Both points are moved by {5, 7} to show that only their difference counts. Two equal
        // points have no direction and give 0.
        EXPECT_NEAR(GameApplication::getAngel(Vec2{5, 7} + offset, {5, 7}), heading, 1e-3);
        // The remainder keeps the opposite below 360: 270 + 180 = 450 becomes 90.
        EXPECT_NEAR(GameApplication::getDayAngel(offset, {0, 0}), std::fmod(heading + 180, 360), 1e-3);
    }
}

// The fallbacks differ by kind: pictures and titles go to "en", but the sound path goes to "vn".
TEST(Languages, AnIndexOutOfRangeShowsEnglishAndSpeaksVietnamese) {
    for (const int index : {-1, 12}) {
        EXPECT_EQ(pictureCodeForLanguage(index), "en");
        EXPECT_EQ(titleCodeForLanguage(index), "en");
        EXPECT_EQ(spokenNumber(index, 3), "res/snd/lang/vn/3.mp3");
    }
}

// A code without a match, such as "it" or the empty one, falls back to index 0.
TEST(Languages, TheDeviceChoosesByItsExactCode) {
    for (const auto& [code, index] :
         std::map<std::string, int>{{"vi", 7}, {"zh", 10}, {"ja", 4}, {"it", 0}, {"", 0}}) {
        EXPECT_EQ(languageForDevice(code), index) << code;
    }
}

TEST_F(Application, AdsStartOnTheSecondDayAndThePromotionOnTheFourth) {
    room.today = {2017, 364};
    room.launch();
    // The default of -1 tells a missing entry from a stored day, which can be 0.
    EXPECT_EQ(room.settings.getInt("first_day_game", -1), 364);
    EXPECT_FALSE(GameApplication::isShowAds());

    room.today = {2018, 0};  // day 366: every year counts as a leap year
    // Day 366 is 2 past the stored 364, which is enough for ads but not for the promotion. Day 367
    // is 3 past it and brings both.
    EXPECT_TRUE(GameApplication::isShowAds());
    EXPECT_FALSE(GameApplication::isShowMain());
    room.today = {2018, 1};
    EXPECT_TRUE(GameApplication::isShowMain());
    EXPECT_EQ(room.settings.getInt("first_day_game", -1), 364);
}

// Zero must count as a stored day. Taking it for "not set" would start the waiting time again at
// this launch.
TEST_F(Application, ALaterLaunchKeepsTheFirstDayEvenWhenItIsDayZero) {
    room.settings.setInt("first_day_game", 0);
    room.today = {2018, 0};
    room.launch();
    EXPECT_EQ(room.settings.getInt("first_day_game", -1), 0);
}

TEST_F(Application, SwitchedOffSoundPlaysNothing) {
    room.settings.setBool("sound_fx_enable", false);
    EXPECT_EQ(GameApplication::playSound(buttonSound), noSound);
    EXPECT_TRUE(room.audio.played.empty());
}

// Drives the choice with a fixed draw and a host that records each question. The order of the
// questions is checked too, because it shows from which end the rows are walked.
TEST(PromotedApps, TheHostIsAskedFromTheLastRowAndTheDrawPicksByPlaceAmongThoseLeft) {
    struct AskedHost final : Host {
        void loadInterstitial() override {}
        void showInterstitial() override {}
        bool willShowLocalAds() override { return false; }
        bool isAppInstalled(const std::string& storeId) override {
            // Keeps what follows the last dot, so "com.brumelo.vorn" is noted as "vorn ".
            asked += storeId.substr(storeId.rfind('.') + 1) + " ";
            return installed.contains(storeId);
        }
        void showMoreApp(const std::string&) override {}
        void showGDPR() override {}
        void reviewApp() override {}
        void quitApp() override {}

        std::set<std::string> installed;
        std::string asked;
    };
    struct Case {
        PromotionRows rows;
        std::set<std::string> installed;
        std::uint32_t drawn;
        std::string asked, picked;
    };
    // The draw is taken modulo the number of apps left, counted from the first row. The overlay's
    // rows are dalu, vorn, mibo, tesk, the reverse of the questions. With vorn installed three are
    // left, and 5 % 3 = 2 picks tesk. The menu tile with mibo and tesk installed has dalu and vorn
    // left, and 1 picks vorn.
    const Case cases[] = {
        {PromotionRows::Overlay, {}, 1, "tesk mibo vorn dalu ", "vorn"},
        {PromotionRows::Overlay, {"com.brumelo.vorn"}, 5, "tesk mibo vorn dalu ", "tesk"},
        {PromotionRows::MenuTile, {}, 2, "vorn dalu mibo tesk ", "dalu"},
        {PromotionRows::MenuTile,
         {"com.brumelo.mibo", "com.brumelo.tesk"},
         1,
         "vorn dalu mibo tesk ",
         "vorn"},
    };
    for (const Case& c : cases) {
        WindowlessServices services;
        AskedHost host;
        host.installed = c.installed;
        Services withDraw = services.with(host);
        withDraw.random = [&c] { return c.drawn; };
        const Engine engine(std::move(withDraw));
        const PromotedApp* app = pickPromotedApp(c.rows);
        ASSERT_TRUE(app);
        EXPECT_STREQ(app->name, c.picked.c_str());
        EXPECT_EQ(host.asked, c.asked);
    }
}

// The desktop has no store: on the days when a phone would offer our other apps, nothing is offered, so no
// button leads nowhere. Its way out is the window's.
TEST(DesktopHost, OffersNoPromotionAndQuitsTheWindow) {
    WindowlessServices services;
    services.settings.setInt(keys::firstDay, 0);
    bool quit = false;
    DesktopHost host([&quit] { quit = true; });
    Services inAYear = services.with(host);
    inAYear.today = [] { return LocalDate{2018, 0}; };
    const Engine engine(std::move(inAYear));
    // Makes sure the date allows a promotion, so that the empty answers below come from the host.
    ASSERT_TRUE(GameApplication::isShowMain());

    EXPECT_FALSE(pickPromotedApp(PromotionRows::MenuTile));
    Scene scene;
    EXPECT_FALSE(GameApplication::createAdsNode(scene));
    EXPECT_FALSE(PromotionOverlay::on(scene));
    EXPECT_FALSE(AdmobHelper::willShowLocalAds());

    // Checked before the call as well, so that only `quitApp` can have set it.
    EXPECT_FALSE(quit);
    AdmobHelper::quitApp();
    EXPECT_TRUE(quit);
}

class Promotion : public GameTest {
protected:
    // Three of the four apps are installed, which leaves mibo as the one choice whatever is drawn.
    Promotion() {
        room.host.installedApps = {"com.brumelo.dalu", "com.brumelo.vorn", "com.brumelo.tesk"};
        room.engine.replaceScene([] { return std::make_unique<Scene>(); });
    }

    // Lets 0.4 seconds pass before a test looks or taps. The handle turns false once the overlay
    // is gone.
    Handle<Node> showOverlay() {
        Handle<Node> overlay = GameApplication::createAdsNode(*room.engine.scene());
        child.wait(0.4f);
        return overlay;
    }
    // The name leaves out the language: "down" finds the sprite of btn_down_en.
    void tapButton(const std::string& name) {
        child.tap(centreOf(*child.sprite("res/brumelo/main/btn_" + name)));
    }
};

TEST_F(Promotion, EveryOverlayNeedsTwoTapsToOpenTheStoreOfAnAppThatIsNotInstalled) {
    // Each overlay gets one tap on the button before it is dismissed. If that tap were remembered,
    // the first tap on the third overlay would already open the store.
    for (const char* dismissal : {"cancel", "close"}) {
        const auto overlay = showOverlay();
        tapButton("down");
        tapButton(dismissal);
        EXPECT_FALSE(overlay);
    }
    EXPECT_THAT(room.host.calls, testing::IsEmpty());

    const auto overlay = showOverlay();
    EXPECT_THAT(boxOf(*child.sprite("res/brumelo/main/v_mibo_en.mp4")).origin(), IsAt(595.2, 267.3));
    // Side by side under the video, centred below it, and the way out in the top left corner.
    EXPECT_THAT(placeOf(*child.sprite("res/brumelo/main/btn_down_en")), IsAt(1487.26, 133.65));
    // The buttons lie 239.26 to either side of x = 1248, the middle of the video.
    EXPECT_THAT(placeOf(*child.sprite("res/brumelo/main/btn_cancel_en")), IsAt(1008.74, 133.65));
    EXPECT_NEAR(boxOf(*child.sprite("res/brumelo/main/btn_cancel_en")).height, 129.6, 0.01);
    EXPECT_THAT(placeOf(*child.sprite("res/brumelo/main/btn_close")), IsAt(47.52, 1032.48));

    // The first tap only says, just above the button and for two seconds, that a second one is needed.
    tapButton("down");
    const auto hint = child.sprite("fonts/aachenb.ttf");
    ASSERT_TRUE(hint);
    EXPECT_EQ(dynamic_cast<const Label&>(*hint).text(), "Click again to view!");
    const Rect box = boxOf(*hint);
    // From the button's centre at 133.65, half its height of 129.6 leads to its top edge. The
    // hint's centre is 0.55 of its own height above that, which leaves a gap of a twentieth of its
    // height.
    EXPECT_NEAR(box.centre().y, 133.65 + 64.8 + 0.55 * box.height, 0.05);
    EXPECT_LE(box.right(), 1920.01);
    child.wait(0.6f);
    EXPECT_EQ(hint->opacity(), 255);
    child.wait(1.5f);
    // 2.1 seconds after the tap the hint has faded, yet the next tap still counts as the second.
    EXPECT_EQ(hint->opacity(), 0);
    EXPECT_THAT(room.host.calls, testing::IsEmpty());
    tapButton("down");
    EXPECT_THAT(room.host.calls, testing::ElementsAre("showMoreApp com.brumelo.mibo"));
    EXPECT_FALSE(overlay);
}

TEST_F(Promotion, EveryAppHasItsPicturesAndVideoInBothLanguages) {
    room.host.installedApps.clear();
    for (const int language : {0, 8}) {
        room.settings.setInt(keys::language, language);
        room.host.installedApps.clear();
        // Each app shown is marked as installed, so the next overlay has to pick another. After
        // the fourth none is left, the handle is empty and the loop ends.
        while (const auto overlay = showOverlay()) {
            room.host.installedApps.insert(overlay->name());
            overlay->remove();
        }
        EXPECT_EQ(room.host.installedApps.size(), 4u);
    }
    // Looked at last, so it covers what both languages asked for.
    EXPECT_THAT(room.engine.assets().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace zentaqo
