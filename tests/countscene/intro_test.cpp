// The number intro: how each vehicle carries the number across, and which vehicle each game shows.
#include <set>

#include "autoplay/playroom.h"
#include "countscene/intro/intro.h"
#include "countscene/number_label.h"
#include "engine/label.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/text.h"
#include "screens/screens.h"
#include "support/bare_engine.h"
#include "support/game_test.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

// The simulated clock moves in these steps, so a recorded time can only be trusted to within one
// of them; the checks on saidAt and startedAt use it as their tolerance too.
constexpr float frame = 1 / 60.f;

/// One vehicle on a bare scene, with pictures of known sizes and the random numbers it is to draw.
class IntroRun : public BareEngine {
protected:
    // Runs between the cases of one test. With the sounds gone and the clock at zero, the next
    // crossing counts its own sounds and times from its own start.
    void clear() {
        scene().removeAllChildren();
        audio.played.clear();
        clock = 0;
    }

    // Starts one intro with the given random numbers in line. The two callbacks only note the
    // clock, so the test can compare when the number was spoken and when the game was started.
    void play(int number, const IntroConfig& config, std::initializer_list<std::uint32_t> toDraw,
              float groundY = 0) {
        draws.assign(toDraw);
        Node& scene = this->scene();
        layer = &scene.add({99});
        playIntro({.scene = scene,
                   .gameLayer = *layer,
                   .view = view,
                   .groundY = groundY,
                   .number = number,
                   .sayNumber = [this] { saidAt = clock; },
                   .startGame = [this] { startedAt = clock; }},
                  config);
        // The numbers must be used up before playIntro returns. A choice that is put off until
        // later, or dropped, shows here and not as an odd position further on.
        EXPECT_TRUE(draws.empty()) << "draws left over";
    }
    // Takes a time on the clock, not a length. The half frame of slack absorbs the rounding of the
    // summed steps: runTo(2.1) from zero makes 126 steps, not 127.
    void runTo(double time) {
        while (clock + frame / 2 < time) {
            engine.step(frame);
            // The clock moves after the step, so a callback that fires within a step records the
            // time at which that step began.
            clock += frame;
        }
    }
    // Looks at direct children only and keeps their order. Parts that hang on a vehicle are
    // therefore not found on the layer, and callers can rely on the order in which equal kinds
    // were added.
    template <class T>
    std::vector<T*> childrenOf(const Node& node) const {
        std::vector<T*> found;
        for (const auto& child : node.children()) {
            if (auto* wanted = dynamic_cast<T*>(child.get())) found.push_back(wanted);
        }
        return found;
    }
    // Finds the balloon or the towing vehicle. The convoy is made of skeletons, not sprites, so
    // for it at(0) would throw.
    Sprite& vehicle() { return *childrenOf<Sprite>(*layer).at(0); }
    Sprite& part(const Node& vehicle, const std::string& picture) {
        for (Sprite* found : childrenOf<Sprite>(vehicle)) {
            if (found->picture() == picture) return *found;
        }
        // Throwing ends the test with the picture's name, where a null result would have to be
        // checked by each caller.
        throw std::runtime_error("no " + picture);
    }
    // Reads the text that was made last, so it is meant for right after play(), while the number's
    // label is still the newest.
    Color numberColor() const { return media.texts.back().second.color; }
    int timesHeard(const std::string& sound) const {
        return static_cast<int>(std::ranges::count(audio.played, sound));
    }

    Size view{1600, 900};
    // Belongs to the scene, so clear() destroys it. It must not be used again before the next
    // play() has set it.
    Node* layer = nullptr;
    double clock = 0;
    // The clock never goes below zero, so -1 stands for a callback that has not come yet.
    double saidAt = -1;
    double startedAt = -1;
};

// The draws, in order: the picture, the slant's length, its side, the number's colour.
TEST_F(IntroRun, TheBalloonRisesAlongOneSlantedLineThroughTheMiddle) {
    for (int k = 0; k < 7; ++k) writePicture(concat("res/game/intro/air_balloon_", k, ".png"), 272, 480);
    struct Case {
        // The length is taken modulo 533, so 100 stays 100. An odd side gives a positive offset,
        // which starts left of the middle and ends right of it.
        std::uint32_t length, side;
        float offset;
    };
    // A third of the width is 533 whole units.
    for (const Case& c : {Case{100, 7, 100}, Case{100, 8, -100}, Case{533 * 2, 3, 0}}) {
        SCOPED_TRACE(c.offset);
        // The first draw, 10, picks among seven pictures: 10 modulo 7 is 3. The last one, 4, picks
        // the colour.
        play(14, {.only = IntroVehicle::Balloon}, {10, c.length, c.side, 4});
        Sprite& balloon = vehicle();
        EXPECT_EQ(balloon.picture(), "res/game/intro/air_balloon_3.png");
        EXPECT_EQ(balloon.z(), 100);
        // The height decides: 0.6 of 900 is 540, and 540 / 480 is 1.125. The width would have
        // allowed 480 / 272, about 1.76.
        EXPECT_FLOAT_EQ(balloon.scale(), 1.125f) << "0.6 of the height";
        // The scaled balloon is 540 high, so a centre at -270 puts its top on the lower edge of
        // the view, just out of sight.
        EXPECT_THAT(balloon.position(), isAt(800 - c.offset, -270));

        const Label& label = *childrenOf<Label>(balloon).at(0);
        EXPECT_EQ(label.text(), "14");
        EXPECT_EQ(label.z(), 1);
        // Given in the picture's own pixels, before the balloon's scale: 136 is half of its width
        // of 272.
        EXPECT_THAT(label.position(), isAt(136, 320));
        EXPECT_FLOAT_EQ(label.boundingBox().height, 108);
        EXPECT_EQ(numberColor().r, labelColors[4].r);
        EXPECT_EQ(numberColor().b, labelColors[4].b);

        runTo(2.1);
        // The balloon is already standing here when the number is spoken at 2.2.
        EXPECT_THAT(balloon.position(), isAt(800, 450));
        runTo(4.5);
        // Both legs climb 720, from -270 to 450 and on to 1170, and both move sideways by the
        // offset. That is what makes the two moves one straight line.
        EXPECT_THAT(balloon.position(), isAt(800 + c.offset, 900 + 270));
        EXPECT_NEAR(saidAt, 2.2, frame);
        EXPECT_NEAR(startedAt, 4.4, frame);
        clear();
    }
}

// The numbers of a crossing: 500 x 300, a 301 x 210 airplane, line and flag 201 wide. The draws, in order:
// the picture (airplane only), the number's colour, the side it comes from.
TEST_F(IntroRun, TheBannerCrossesOnceAndStandsStillForTheNumber) {
    for (int k = 0; k < 6; ++k) writePicture(concat("res/game/intro/airplane_", k, ".png"), 301, 210);
    writePicture("res/game/intro/line.png", 201, 10);
    writePicture("res/game/intro/flag.png", 201, 120);
    // A small view keeps the scale at a round 0.5 and makes the fractions lost in the way easy to
    // see.
    view = {500, 300};
    for (const bool fromLeft : {false, true}) {
        SCOPED_TRACE(fromLeft);
        // An even last draw lets the plane come from the left and an odd one from the right.
        play(9, {.only = IntroVehicle::Airplane}, {4, 5, fromLeft ? 2u : 3u});
        Sprite& plane = vehicle();
        Sprite& line = part(plane, "res/game/intro/line.png");
        Sprite& flag = part(plane, "res/game/intro/flag.png");
        const Label& label = *childrenOf<Label>(plane).at(0);
        EXPECT_EQ(plane.picture(), "res/game/intro/airplane_4.png");
        EXPECT_EQ(numberColor().r, labelColors[5].r);
        EXPECT_EQ(numberColor().g, labelColors[5].g);
        // 0.35 of the height is 105, and 105 / 210 is 0.5. The width would allow 175 / 301, about
        // 0.58, so the height decides.
        EXPECT_FLOAT_EQ(plane.scale(), 0.5f) << "0.35 of the height";
        // These are relative to the plane: the line goes behind it, the flag behind the line, and
        // the number in front.
        EXPECT_THAT((std::vector{line.z(), flag.z(), label.z()}), ElementsAre(-1, -2, 1));
        // Each picture is turned on its own, and the label is left out so that the digits stay
        // readable when the plane comes from the left.
        EXPECT_THAT(
            (std::vector{plane.isFlippedX(), line.isFlippedX(), flag.isFlippedX(), label.isFlippedX()}),
            ElementsAre(fromLeft, fromLeft, fromLeft, false));

        // In the picture; mirrored, the number stays 250 flag pixels from the flag's right edge.
        const auto inPicture = [&](float x, float y) { return isAt(fromLeft ? 301 - x : x, y); };
        // The line's left edge is at 550, and 100.5 is half its width. Mirrored, its centre moves
        // from 650.5 to 301 - 650.5 = -349.5.
        EXPECT_THAT(line.position(), inPicture(550 + 100.5f, 195));
        // The flag begins where the line ends: 550 + 201 = 751.
        EXPECT_THAT(flag.position(), inPicture(751 + 100.5f, 195));
        // The height is counted from the flag's lower edge: 195 - 60 is 135, and 165 above that is
        // 300.
        EXPECT_THAT(label.position(), inPicture(751 + 250, 195 - 60 + 165));
        EXPECT_EQ(label.text(), "9");
        EXPECT_FLOAT_EQ(label.boundingBox().height, 102);

        // The way is 650, 750 and then 850 whole units, not the 851.5 that the widths add up to.
        const float start = fromLeft ? -75.25f : 575.25f;
        // Each sum loses its fraction before the next is added: 500 + 150.5 gives 650, then 100.5
        // more gives 750, and 100.5 more gives 850. Summing first and rounding once would give
        // 851.
        const float way = fromLeft ? 850 : -850;
        EXPECT_THAT(plane.position(), isAt(start, 180));
        runTo(2);
        // Half the way is 425, so from the right the plane stops at 575.25 - 425 = 150.25. It is
        // left of the middle because the flag trails behind it.
        EXPECT_THAT(plane.position(), isAt(start + way / 2, 180));
        EXPECT_EQ(timesHeard("res/snd/airplane.mp3"), 1);
        runTo(2.85);
        EXPECT_THAT(plane.position(), isAt(start + way / 2, 180)) << "still while the number is spoken";
        runTo(4.5);
        EXPECT_THAT(plane.position(), isAt(start + way, 180));
        // The engine is heard once for the way in and once more for the way out.
        EXPECT_EQ(timesHeard("res/snd/airplane.mp3"), 2);
        EXPECT_NEAR(saidAt, 2.2, frame);
        EXPECT_NEAR(startedAt, 4.4, frame);
        clear();
    }
}

TEST_F(IntroRun, TheSubmarineTowsFromItsOwnPointWithItsOwnSound) {
    writePicture("res/game/intro/submarine.png", 700, 200);
    writePicture("res/game/intro/line.png", 201, 10);
    writePicture("res/game/intro/flag.png", 201, 120);
    const BannerConfig submarine{.maxHeight = 0.25f, .y = 0.275f, .sound = "res/snd/submarine.mp3"};
    // The submarine has only one picture, so no draw is spent on it: 5 is the colour and the even
    // 2 is the side. It is asked for as the tractor, whose place it takes.
    play(15, {.only = IntroVehicle::Tractor, .submarine = submarine}, {5, 2});
    Sprite& boat = vehicle();
    EXPECT_EQ(boat.picture(), "res/game/intro/submarine.png");
    EXPECT_EQ(numberColor().b, labelColors[5].b);
    EXPECT_TRUE(boat.isFlippedX());
    // Here the width decides: 0.35 of 1600 is 560, and 560 / 700 is 0.8, while 225 / 200 from the
    // height would be larger.
    EXPECT_FLOAT_EQ(boat.scale(), 0.8f) << "0.35 of the width";
    EXPECT_THAT(boat.position(), isAt(-0.5f * 700 * boat.scale(), 0.275f * 900));
    // The line is tied at 610, 158 in this picture, not at the airplane's 550, 195. Coming from
    // the left it is mirrored within the 700 pixels, so its centre lies at -10.5.
    EXPECT_THAT(part(boat, "res/game/intro/line.png").position(), isAt(700 - 610 - 100.5f, 158));
    runTo(3);
    // By now it has entered, stood still and set off again, and each start has its sound.
    EXPECT_EQ(timesHeard("res/snd/submarine.mp3"), 2);
    EXPECT_EQ(timesHeard("res/snd/airplane.mp3"), 0);
}

/// The convoy on the baked tractor, wagon and digits. Their pictures are not needed.
class ConvoyRun : public IntroRun {
protected:
    // The tests read sizes from these skeletons and compute what they expect from them, so the
    // files have to be the ones that the game uses.
    ConvoyRun() {
        for (const char* name : {"game/intro/tractor.json", "game/intro/tractor.atlas",
                                 "game/intro/wagon.skel", "game/intro/wagon.atlas"}) {
            copyBaked(concat("res/", name));
        }
        for (int digit = 0; digit < 10; ++digit) {
            copyBaked(concat("res/anim/num/", digit, ".skel"));
            copyBaked(concat("res/anim/num/", digit, ".atlas"));
        }
    }
    // Keeps the path below the root, so the code under test finds the file by its usual name. The
    // folders must be made first, as copy_file does not create them and throws instead.
    void copyBaked(const std::string& path) {
        create_directories((root / path).parent_path());
        copy_file(bakedAssets() / path, root / path);
    }
    /// The box of an unmirrored copy.
    static Rect setUpBox(const SkeletonNode& node) {
        // A fresh node of the same file and skin has not been flipped, which makes its box the
        // measure for the flipped one.
        return SkeletonNode(node.file(), node.skin()).localBox();
    }
};

TEST_F(ConvoyRun, TheWagonCarriesTheDigitsReadableInBothDirections) {
    struct Case {
        int number;
        std::uint32_t side;  ///< its lowest bit: 1 drives right
        // Taken modulo the number of wagon skins.
        std::uint32_t skin;
        std::vector<int> digits;
        // A single digit is centred on this point. With two, the units stand right of it and the
        // tens left of it.
        float seam;  ///< where the digits meet, in the wagon
        float extraExit;
    };
    // Driving right, the seam is at -45 for one digit and -55 for two; driving left it is at 45
    // for both. Only one case has an extra exit, so the others show that it is zero unless asked
    // for.
    for (const Case& c :
         {Case{7, 3, 4, {7}, -45, 0}, Case{7, 2, 4, {7}, 45, 0}, Case{10, 1, 0, {0, 1}, -55, 0.1f},
          Case{20, 0, 9, {0, 2}, 45, 0}, Case{20, 5, 9, {0, 2}, -55, 0}}) {
        const bool right = c.side & 1;
        SCOPED_TRACE(testing::Message() << c.number << (right ? " right" : " left"));
        // The convoy draws its side first and then the skin, with no draw for a colour. The ground
        // is given in units of the view: 0.25 of 900 is 225.
        play(c.number, {.only = IntroVehicle::Tractor, .tractor = {.z = 2, .extraExit = c.extraExit}},
             {c.side, c.skin}, 0.25f * 900);
        const auto convoy = childrenOf<SkeletonNode>(*layer);
        // The tractor is added first and the wagon second, and the indices below depend on it.
        ASSERT_EQ(convoy.size(), 2u);
        SkeletonNode& tractor = *convoy[0];
        SkeletonNode& wagon = *convoy[1];
        EXPECT_EQ(tractor.file(), "res/game/intro/tractor.json");
        EXPECT_EQ(wagon.skin(), concat("Skin_", allWagonSkins[c.skin % allWagonSkins.size()]));
        EXPECT_THAT((std::vector{tractor.z(), wagon.z()}), ElementsAre(2, 2));

        // The tractor is drawn facing left and the wagon facing right; one of them is turned.
        EXPECT_EQ(tractor.getIsFlipX(), right);
        EXPECT_EQ(wagon.getIsFlipX(), !right);
        const Rect turned = (right ? tractor : wagon).localBox();
        const Rect unturned = setUpBox(right ? tractor : wagon);
        // A flip mirrors the box about the node's own origin: one from -10 to 30 would become one
        // from -30 to 10, so the new left edge is the old right edge negated.
        EXPECT_NEAR(turned.x, -unturned.right(), 0.01f);

        const Size size = tractor.contentSize();
        // The tractor has to fit into 400 x 315. The wagon takes over its scale instead of being
        // fitted itself, which keeps the two in proportion.
        const float scale = std::min(0.25f * 1600 / size.width, 0.35f * 900 / size.height);
        EXPECT_FLOAT_EQ(tractor.scale(), scale);
        EXPECT_FLOAT_EQ(wagon.scale(), scale);
        const float tractorWidth = tractor.getRealBoundingBox().width;
        const float wagonWidth = wagon.getRealBoundingBox().width;
        // Points from the view to where the convoy waits: -1 is beyond the left edge at 0, and 1
        // beyond the right edge at 1600. The convoy drives the other way, hence the minus signs
        // below.
        const float side = right ? -1 : 1;
        const float edge = right ? 0 : 1600;
        EXPECT_THAT(tractor.position(), isAt(edge + side * 0.5f * tractorWidth, 225));
        // The wagon overlaps the tractor by 0.075 of the tractor's width, as if coupled. With
        // widths of 400 and 300 its centre waits 370 + 150 = 520 outside the view, where merely
        // touching would take 550.
        EXPECT_THAT(wagon.position(), isAt(edge + side * (0.925f * tractorWidth + 0.5f * wagonWidth), 225));

        // Units first, tens to their left; they meet at the seam.
        const auto digits = childrenOf<SkeletonNode>(wagon);
        ASSERT_EQ(digits.size(), c.digits.size());
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const SkeletonNode& digit = *digits[i];
            EXPECT_EQ(digit.file(), concat("res/anim/num/", c.digits[i], ".skel"));
            // Puts the digits behind the wagon, so that they seem to stand in it.
            EXPECT_EQ(digit.z(), -1);
            EXPECT_FLOAT_EQ(digit.scale(), 2 * scale);
            EXPECT_EQ(digit.animation(), "Idle_0");
            const float half = digit.getRealBoundingBox().width / 2;
            // Example: for 10 driving right, with digits 40 and 30 wide, the 0 goes to -55 + 20 =
            // -35 and the 1 to -55 - 15 = -70. They touch at -55 whatever their widths are.
            const float x = digits.size() == 1 ? c.seam : c.seam + (i == 0 ? half : -half);
            EXPECT_THAT(digit.position(), isAt(x, 240));
        }

        const float length = 0.925f * tractorWidth - 1 + 0.95f * wagonWidth;
        // Half of the view and the convoy together, so it stops about centred. With widths of 400
        // and 300 the length is 370 - 1 + 285 = 654 and the move 1127: driving right, the front
        // stops at 1127 and the rear near 457.
        const float firstMove = -side * (1600 + length) / 2;
        const Vec2 tractorStart = tractor.position();
        const Vec2 wagonStart = wagon.position();
        EXPECT_EQ(tractor.animation(), "Run");
        runTo(0.5);
        EXPECT_EQ(timesHeard("res/snd/tractor.mp3"), 1);
        runTo(2.4);
        EXPECT_NEAR(tractor.position().x - tractorStart.x, firstMove, 0.01f);
        EXPECT_NEAR(wagon.position().x - wagonStart.x, firstMove, 0.01f);
        // The vehicles stop running while the number is spoken, and the digits keep the animation
        // they came with.
        EXPECT_THAT((std::vector{tractor.animation(), wagon.animation(), digits[0]->animation()}),
                    ElementsAre("Idle", "Idle", "Idle_0"));
        runTo(3);
        EXPECT_THAT((std::vector{tractor.animation(), wagon.animation()}), ElementsAre("Run", "Run"));
        EXPECT_EQ(timesHeard("res/snd/tractor.mp3"), 2);
        runTo(4.5);
        // The second move equals the first plus the extra exit, a share of the view's width: 0.1
        // adds 160 in the driving direction.
        const float way = 2 * firstMove - side * c.extraExit * 1600;
        EXPECT_NEAR(tractor.position().x - tractorStart.x, way, 0.01f);
        EXPECT_NEAR(wagon.position().x - wagonStart.x, way, 0.01f);
        EXPECT_NEAR(saidAt, 2.2, frame);
        EXPECT_NEAR(startedAt, 4.4, frame);
        clear();
    }
}

// Every game's own row: the vehicles it offers, and where and how large each one goes.

constexpr char airplaneSound[] = "res/snd/airplane.mp3";

// The defaults are the usual placement, so a game's row names only what differs. Sizes and heights
// are shares of the view.
struct BalloonRow {
    Parent parent = Parent::GameLayer;
    int z = 100;
    // The largest width and height. The picture keeps its proportions, so the tighter of the two
    // sets the scale.
    Size fit{0.3f, 0.6f};
    float stopY = 0.5f;
    float exitY = 1;  ///< of its lower edge
};

// Has no parent of its own, as checkTractor() expects the convoy off the scene's top level in each
// game.
struct TractorRow {
    std::optional<float> groundY = 0.25f;  ///< none: the game's floor
    int z = 20;
    float extraExit = 0;
};

// Serves the airplane and the submarine alike. The largest width is 0.35 of the view for both and
// is not part of the row.
struct BannerRow {
    Parent parent = Parent::GameLayer;
    float fitHeight = 0.35f;
    float y = 0.6f;
    const char* sound = airplaneSound;
};

// A row that names nothing offers balloon, tractor and airplane with their usual placement.
// Setting one to none takes it out of the game's choice.
struct GameRow {
    int game;  ///< 0: the template
    std::optional<BalloonRow> balloon = BalloonRow{};
    std::optional<TractorRow> tractor = TractorRow{};
    std::optional<BannerRow> airplane = BannerRow{};
    std::optional<BannerRow> submarine = std::nullopt;  ///< in the tractor's place
    // Whether the game writes the vehicle it showed to the settings.
    bool stores = true;
};

constexpr auto none = std::nullopt;

// Game 5 is the odd one: it has a single vehicle, the submarine with the airplane's sound, and
// leaves the settings alone.
const GameRow gameRows[] = {
    {.game = 0},
    {.game = 1, .tractor = TractorRow{.groundY = 0.15f}},
    {.game = 2},
    {.game = 3, .tractor = TractorRow{.groundY = 0.225f}, .airplane = BannerRow{.y = 0.65f}},
    {.game = 4,
     .balloon = BalloonRow{Parent::Scene, 100, {0.35f, 0.725f}, 0.55f, 1.1f},
     .tractor = none,
     .airplane = none},
    {.game = 5,
     .balloon = none,
     .tractor = none,
     .airplane = none,
     .submarine = BannerRow{},
     .stores = false},
    {.game = 6, .tractor = TractorRow{.groundY = 0.075f, .extraExit = 0.1f}},
    {.game = 7},
    {.game = 8, .balloon = none, .tractor = TractorRow{.groundY = none}},
    {.game = 9, .balloon = BalloonRow{.parent = Parent::Scene, .z = 111}, .tractor = none},
    {.game = 10, .balloon = BalloonRow{.parent = Parent::Scene}},
    {.game = 11, .tractor = TractorRow{.z = 2, .extraExit = 0.1f}, .airplane = none},
    {.game = 12, .tractor = none},
    {.game = 13},
    {.game = 14, .tractor = TractorRow{.groundY = 0.12f}},
    {.game = 15,
     .balloon = none,
     .tractor = none,
     .airplane = BannerRow{.fitHeight = 0.275f, .y = 0.825f},
     .submarine = BannerRow{.fitHeight = 0.25f, .y = 0.275f, .sound = "res/snd/submarine.mp3"}},
    {.game = 16, .tractor = TractorRow{.groundY = 0.2f}},
    {.game = 17, .airplane = none},
    {.game = 18,
     .balloon = BalloonRow{.parent = Parent::Scene},
     .tractor = none,
     .airplane = BannerRow{.parent = Parent::Scene}},
    {.game = 19, .tractor = none},
    {.game = 20, .tractor = TractorRow{.groundY = 0.15f}},
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the row in a failure.
void PrintTo(const GameRow& row, std::ostream* out) {
    *out << "game " << row.game;
}

class GameIntros : public GameTest, public testing::WithParamInterface<GameRow> {
protected:
    // An empty scene takes the place of the splash screen, so nothing else runs before a test
    // opens its game.
    GameIntros() {
        Routes routes = allScreens();
        routes.splash = [] { return std::make_unique<Scene>(); };
        room.launch(routes);
    }

    int stored() const { return room.settings.getInt("intro_type_save", -1); }
    // The sounds are dropped after the change of scene, which keeps those of the previous game out
    // of the counts. The size is read anew because the rows are shares of it.
    void open(int game) {
        room.engine.replaceScene([game] { return allScreens().game(game); });
        room.audio.played.clear();
        W = child.view().width;
        H = child.view().height;
    }
    /// By the value that the settings keep.
    std::optional<int> vehicleSeen() const {
        if (child.sprite("res/game/intro/air_balloon_")) return 0;
        // Tractor and submarine share one value, since no game offers both.
        if (child.skeleton("res/game/intro/tractor") || child.sprite("res/game/intro/submarine")) return 1;
        if (child.sprite("res/game/intro/airplane_")) return 2;
        return std::nullopt;
    }
    bool isOnScene(const Node& node) const { return node.parent() == &child.scene(); }
    // The smaller ratio wins, so neither side leaves the box: 272 x 480 in 480 x 540 gives 1.125,
    // not 1.76.
    static float fit(Size picture, Size box) {
        return std::min(box.width / picture.width, box.height / picture.height);
    }

    void checkBalloon(const BalloonRow& row) {
        const auto balloon = child.sprite("res/game/intro/air_balloon_");
        EXPECT_EQ(isOnScene(*balloon), row.parent == Parent::Scene);
        EXPECT_EQ(balloon->z(), row.z);
        EXPECT_FLOAT_EQ(balloon->scale(),
                        fit(balloon->contentSize(), {row.fit.width * W, row.fit.height * H}));
        const float height = balloon->boundingBox().height;
        // The slant is random here, so it is measured from the start and then expected again,
        // mirrored, at the end.
        const float offset = W / 2 - balloon->position().x;
        EXPECT_LT(std::abs(offset), W / 3);
        EXPECT_NEAR(balloon->position().y, -height / 2, 0.01f);
        child.wait(2);
        EXPECT_THAT(balloon->position(), isAt(W / 2, row.stopY * H));
        child.wait(2.5f);
        // The handle is empty once the balloon has been removed, for example by the game that has
        // begun; the end of the way can then no longer be checked.
        if (balloon) {
            EXPECT_THAT(balloon->position(), isAt(W / 2 + offset, row.exitY * H + height / 2));
        }
    }

    void checkTractor(const TractorRow& row, int number) {
        const auto tractor = child.skeleton("res/game/intro/tractor");
        const auto wagon = child.skeleton("res/game/intro/wagon");
        ASSERT_TRUE(tractor && wagon);
        for (const auto& vehicle : {tractor, wagon}) {
            EXPECT_FALSE(isOnScene(*vehicle));
            EXPECT_EQ(vehicle->z(), row.z);
            // For a game that uses its own floor the height is not known to the table, so it is
            // not checked.
            if (row.groundY) {
                EXPECT_NEAR(vehicle->position().y, *row.groundY * H, 0.01f);
            }
        }
        // Game 20 may only use some of the skins; the other games may use any.
        const auto skins = number == 20 ? std::vector{0, 1, 7, 8, 9, 10, 11}
                                        : std::vector(allWagonSkins.begin(), allWagonSkins.end());
        EXPECT_TRUE(std::ranges::any_of(skins, [&](int skin) {
            return wagon->skin() == concat("Skin_", skin);
        })) << wagon->skin();
        EXPECT_FLOAT_EQ(tractor->scale(), fit(tractor->contentSize(), {0.25f * W, 0.35f * H}));
        std::vector<std::string> digits;
        // The cast throws for anything but a skeleton, so the wagon must carry nothing besides
        // digits.
        for (const auto& digit : wagon->children())
            digits.push_back(dynamic_cast<const SkeletonNode&>(*digit).file());
        // The template has no number of its own to expect. For the others the game's number is the
        // one carried, units first: 14 gives 4.skel and then 1.skel.
        if (number > 0) {
            std::vector<std::string> wanted{concat("res/anim/num/", number % 10, ".skel")};
            if (number >= 10) wanted.push_back(concat("res/anim/num/", number / 10, ".skel"));
            EXPECT_EQ(digits, wanted);
        }

        const float length =
            0.925f * tractor->getRealBoundingBox().width - 1 + 0.95f * wagon->getRealBoundingBox().width;
        // The tractor is drawn facing left, so a flipped one drives right, towards larger x.
        const float direction = tractor->getIsFlipX() ? 1 : -1;
        const float start = tractor->position().x;
        child.wait(2.4f);
        EXPECT_NEAR(tractor->position().x - start, direction * (W + length) / 2, 0.05f);
        child.wait(2.1f);
        if (tractor) {
            EXPECT_NEAR(tractor->position().x - start, direction * (W + length + row.extraExit * W), 0.05f);
        }
    }

    void checkBanner(const BannerRow& row, const char* picture, const char* otherSound) {
        const auto vehicle = child.sprite(picture);
        EXPECT_EQ(isOnScene(*vehicle), row.parent == Parent::Scene);
        EXPECT_EQ(vehicle->z(), 100);
        EXPECT_FLOAT_EQ(vehicle->scale(), fit(vehicle->contentSize(), {0.35f * W, row.fitHeight * H}));
        const float halfWidth = vehicle->boundingBox().width / 2;
        // Half its width outside the view, on the side it comes from; a flipped vehicle comes from
        // the left.
        EXPECT_THAT(vehicle->position(), isAt(vehicle->isFlippedX() ? -halfWidth : W + halfWidth, row.y * H));
        // One second covers the way in but not the way out, so the sound must have come exactly
        // once.
        child.wait(1);
        EXPECT_EQ(heard(row.sound), 1);
        EXPECT_EQ(heard(otherSound), 0);
    }

    float W = 0;
    float H = 0;
};

// Opens the same game six times with the settings kept in between. A vehicle's placement is
// checked the first time it is seen; after that only the turn-taking and the stored value are.
TEST_P(GameIntros, ShowTheGamesOwnVehiclesInTurnEachPlacedByItsRow) {
    const GameRow& row = GetParam();
    std::set<int> offered;
    if (row.balloon) offered.insert(0);
    if (row.tractor || row.submarine) offered.insert(1);
    if (row.airplane) offered.insert(2);
    // No vehicle has the value 7, so the first play must cope with a value it does not know, and
    // no vehicle is ruled out for it.
    room.settings.setInt("intro_type_save", 7);
    std::set<int> seen;
    for (int play = 0; play < 6; ++play) {
        const int before = stored();
        open(row.game);
        const auto vehicle = vehicleSeen();
        ASSERT_TRUE(vehicle);
        EXPECT_TRUE(offered.contains(*vehicle)) << *vehicle;
        if (offered.size() > 1) {
            EXPECT_NE(*vehicle, before);
        }
        // A game that does not store must leave the old value untouched.
        EXPECT_EQ(stored(), row.stores ? *vehicle : before);
        // The checks let several seconds pass, so they are not repeated for a vehicle already
        // seen.
        if (!seen.insert(*vehicle).second) continue;

        SCOPED_TRACE(*vehicle);
        if (*vehicle == 0) checkBalloon(*row.balloon);
        if (*vehicle == 1 && row.tractor) checkTractor(*row.tractor, row.game);
        if (*vehicle == 1 && row.submarine) {
            // The view compares the text; two plain char pointers would be compared by address.
            const bool soundsLikeAPlane = std::string_view(row.submarine->sound) == airplaneSound;
            checkBanner(*row.submarine, "res/game/intro/submarine",
                        soundsLikeAPlane ? "res/snd/submarine.mp3" : airplaneSound);
        }
        if (*vehicle == 2) checkBanner(*row.airplane, "res/game/intro/airplane_", "res/snd/submarine.mp3");
    }
    // Not repeating the last vehicle would still allow two of three to alternate for ever. This
    // asks for each one within the six plays.
    EXPECT_EQ(seen, offered);
}

// The names come from the game numbers, which must stay unique in the table, as GoogleTest rejects
// two tests of one name.
INSTANTIATE_TEST_SUITE_P(, GameIntros, testing::ValuesIn(gameRows),
                         [](const auto& info) { return concat("Game", info.param.game); });

}  // namespace
}  // namespace zentaqo
