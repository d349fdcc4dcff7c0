/*
 * Sends a scripted child through the splash, the main menu, the language chooser and the number
 * grid, and checks which pictures show, where they stand and what the device is asked to do. The
 * room holds the settings, the clock, the engine and a host that records its calls, while the
 * child taps, presses back and lets time pass. A tap looks its picture up in what is showing now,
 * so the tests wait for a new screen before they tap on it.
 */
#include "app/languages.h"
#include "engine/label.h"
#include "engine/text.h"
#include "menus/async_image_loader.h"
#include "screens/screens.h"
#include "support/game_test.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

class Menus : public GameTest {
protected:
    // With the device set to "vi", the first language is index 7, the quit dialog speaks
    // Vietnamese and the tile's picture ends in _vi, which tests below rely on.
    Menus() : GameTest({.deviceLanguage = "vi"}) {}

    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void openMainMenu() {
        room.launch();
        ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
    }
    // Part of a picture's name is enough, so "res/flag/flag_" finds the flag whichever language it
    // shows. A picture that is not there ends the helper before the empty result is used.
    void tapOn(const std::string& picture) {
        const auto target = child.sprite(picture);
        ASSERT_TRUE(target) << picture;
        child.tap(centreOf(*target));
    }
    bool quitDialogIsUp() const { return child.scene().childByTag(1000) != nullptr; }
};

TEST_F(Menus, TheSplashStaysItsTimeAndTheFirstMenuAfterItAsksForConsent) {
    room.launch();
    child.waitUntil([&] { return child.scene().name() == "MainMenuScene"; });
    EXPECT_NEAR(room.clock, 3.2, 0.02);

    child.wait(0.6f);
    tapOn("res/menu/btn_play");
    ASSERT_TRUE(waitForScreen(child, "CountMenuScene"));
    child.pressBack();
    ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
    // The main menu has been shown twice by now, yet consent was asked for once.
    EXPECT_THAT(room.host.calls, ElementsAre("showGDPR"));
}

TEST_F(Menus, TheImageLoaderGoesInOrderOnceAndEndsAtTheFirstFailure) {
    Node owner;
    std::vector<std::string> reports;
    AsyncImageLoader loader(
        {"res/abc/nums.png", "absent.png", "never.png"}, owner,
        [&](int i) { reports.push_back(concat("image ", i)); },
        [&](bool all) { reports.emplace_back(all ? "all" : "failed"); });
    loader.start();
    loader.start();
    child.wait(0.2f);
    // The second start adds no second "image 0". After the failure at index 1 the last picture is
    // not even tried, or never.png would be listed as missing too.
    EXPECT_THAT(reports, ElementsAre("image 0", "failed"));
    EXPECT_THAT(room.engine.assets().missing(), ElementsAre("absent.png"));
}

TEST_F(Menus, TheDeviceChoosesTheFirstLanguageAndEveryFlagChoosesItsOwn) {
    room.settings.setInt("first_day_game", 0);
    openMainMenu();
    EXPECT_EQ(room.settings.getInt("curr_lang", -1), 7);

    // Each round starts in the language chosen by the round before, so the chooser is also opened
    // from every language but the last one picked.
    for (int index = languageCount - 1; index >= 0; --index) {
        tapOn("res/flag/flag_");
        ASSERT_TRUE(waitForScreen(child, "LangSelectScene"));
        tapOn(concat("res/flag/lang_", pictureCodeForLanguage(index), ".png"));
        ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
        EXPECT_EQ(room.settings.getInt("curr_lang", -1), index);

        // The number grid is visited in each language so that the check for missing pictures after
        // the loop covers its pictures as well.
        tapOn("res/menu/btn_play");
        ASSERT_TRUE(waitForScreen(child, "CountMenuScene"));
        tapOn("res/menu/btn_home");
        ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
    }
    EXPECT_THAT(room.engine.assets().missing(), testing::IsEmpty());
}

TEST_F(Menus, ALanguageIndexPastTheTableShowsTheEnglishPictures) {
    // Stored before the launch, so the menu already starts with an index that has no language of
    // its own.
    room.settings.setInt("curr_lang", 12);
    openMainMenu();
    EXPECT_TRUE(child.sprite("res/flag/title_en.png"));
    EXPECT_TRUE(child.sprite("res/flag/flag_en.png"));
    tapOn("res/menu/btn_play");
    ASSERT_TRUE(waitForScreen(child, "CountMenuScene"));
    EXPECT_TRUE(child.sprite("res/flag/num_title_en.png"));
    child.pressBack();
    ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
    tapOn("res/flag/flag_");
    ASSERT_TRUE(waitForScreen(child, "LangSelectScene"));
    EXPECT_TRUE(child.sprite("res/flag/lang_title_en.png"));
    EXPECT_THAT(room.engine.assets().missing(), testing::IsEmpty());
}

TEST_F(Menus, TheGridsStandWhereTheyShould) {
    openMainMenu();
    tapOn("res/flag/flag_");
    waitForScreen(child, "LangSelectScene");
    // The first and last flags are equally far from the sides: 342.86 + 1577.14 = 1920, the width
    // of the view.
    EXPECT_THAT(placeOf(*child.sprite("res/flag/lang_en.png")), IsAt(342.86, 781.71));
    EXPECT_THAT(placeOf(*child.sprite("res/flag/lang_tc.png")), IsAt(1577.14, 133.71));

    child.pressBack();
    ASSERT_TRUE(openGame(child, 7));
    // Numbers are stored counting from zero, so game 7 leaves 6.
    EXPECT_EQ(room.settings.getInt("curr_num_select", -1), 6);
    child.wait(0.6f);
    child.pressBack();
    child.pressBack();
    ASSERT_TRUE(waitForScreen(child, "CountMenuScene"));
    EXPECT_THAT(placeOf(*child.sprite("res/menu/num/num_bg_5.png")), IsAt(265.14, 782.4));
    EXPECT_THAT(placeOf(*child.sprite("res/menu/num/num_bg_3.png")), IsAt(1654.86, 134.4));
}

// On a squarer screen the width decides the cells of the number grid, on a wider one the height decides the
// flags of the chooser.
TEST(Grids, TakeTheSmallerCellThatTheScreenAllows) {
    struct Case {
        int width, height;
        Vec2 firstNumber, lastNumber, firstFlag, lastFlag;
    };
    // In each case the two x values of a grid add up to the view's width, such as 191.02 + 1248.98
    // = 1440 for 960 by 720. The rows span 648 in both grids.
    const Case cases[] = {
        {960, 720, {191.02, 798.43}, {1248.98, 150.43}, {257.14, 802.29}, {1182.86, 154.29}},
        {2520, 1080, {393.71, 782.4}, {2126.29, 134.4}, {486, 777.6}, {2034, 129.6}},
    };
    for (const Case& c : cases) {
        Playroom room({.width = c.width, .height = c.height});
        Child child(room);
        room.launch();
        ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
        child.tap(centreOf(*child.sprite("res/menu/btn_play")));
        ASSERT_TRUE(waitForScreen(child, "CountMenuScene"));
        EXPECT_THAT(placeOf(*child.sprite("res/menu/num/num_bg_5.png")),
                    IsAt(c.firstNumber.x, c.firstNumber.y));
        EXPECT_THAT(placeOf(*child.sprite("res/menu/num/num_bg_3.png")),
                    IsAt(c.lastNumber.x, c.lastNumber.y));

        child.pressBack();
        ASSERT_TRUE(waitForScreen(child, "MainMenuScene"));
        child.tap(centreOf(*child.sprite("res/flag/flag_")));
        ASSERT_TRUE(waitForScreen(child, "LangSelectScene"));
        EXPECT_THAT(placeOf(*child.sprite("res/flag/lang_en.png")), IsAt(c.firstFlag.x, c.firstFlag.y));
        EXPECT_THAT(placeOf(*child.sprite("res/flag/lang_tc.png")), IsAt(c.lastFlag.x, c.lastFlag.y));
    }
}

TEST_F(Menus, AGameThatCannotBeMadeLeavesTheGridWorking) {
    Routes routes = allScreens();
    // The capture copies the real route before the assignment replaces it. Calling routes.game
    // from inside would end up in this same function again.
    routes.game = [real = routes.game](int number) { return number == 3 ? nullptr : real(number); };
    room.launch(routes);
    EXPECT_FALSE(openGame(child, 3));
    EXPECT_TRUE(openGame(child, 4));
}

TEST_F(Menus, TheQuitDialogHoldsTheMenuAndActsOnceAfterItHasShrunk) {
    openMainMenu();
    // Drops what opening the menu has already asked of the host, so the lists below hold only the
    // dialog's calls.
    room.host.calls.clear();
    child.pressBack();
    EXPECT_EQ(dynamic_cast<const Label&>(*child.sprite("fonts/")).text(), "Thoát Game?");
    tapOn("res/flag/flag_");
    EXPECT_EQ(child.scene().name(), "MainMenuScene");

    // The first answer counts: the tap on exit comes while the dialog is already closing for the
    // review and is ignored. Nothing reaches the host until the dialog has gone.
    tapOn("res/brumelo/btn_review");
    tapOn("res/brumelo/btn_exit");
    EXPECT_THAT(room.host.calls, testing::IsEmpty());
    child.wait(0.6f);
    EXPECT_THAT(room.host.calls, ElementsAre("reviewApp"));
    EXPECT_TRUE(room.settings.getBool("WasReview", false));
    EXPECT_FALSE(quitDialogIsUp());

    child.pressBack();
    tapOn("res/brumelo/btn_exit");
    child.pressBack();  // takes the answer back
    child.wait(0.6f);
    // The calls are not cleared between the parts, so an unchanged list shows that the withdrawn
    // answer did nothing.
    EXPECT_THAT(room.host.calls, ElementsAre("reviewApp"));

    child.pressBack();
    tapOn("res/brumelo/btn_exit");
    child.wait(0.6f);
    EXPECT_THAT(room.host.calls, ElementsAre("reviewApp", "quitApp"));
}

TEST_F(Menus, FromTheFourthDayATileLeadsToAnAppThatIsNotInstalled) {
    room.host.installedApps = {"com.brumelo.dalu", "com.brumelo.vorn", "com.brumelo.mibo"};
    openMainMenu();
    EXPECT_FALSE(child.sprite("res/brumelo/main/more_"));

    // Three days after the first launch is the fourth day. The menu is opened anew after the date
    // changes, and of the apps it may offer, tesk is not among the installed ones.
    room.today.dayOfYear += 3;
    goToMainMenu();
    child.wait(1.6f);
    EXPECT_NEAR(boxOf(*child.sprite("res/brumelo/main/more_tesk_vi")).top(), 1080, 0.01);
    tapOn("res/brumelo/main/more_");
    EXPECT_EQ(room.host.calls.back(), "showMoreApp com.brumelo.tesk");
}

}  // namespace
}  // namespace zentaqo
