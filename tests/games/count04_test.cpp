/*
 * Plays the hide-and-seek game, in which a landscape is panned up and down and the animals in it
 * are tapped. The tests reach animals, cards and check marks by their tags, and pan an animal into
 * sight before they touch it. The last test does not play: it works out from the level tables and
 * the pixels of the pictures how much of each animal shows.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/text.h"
#include "games/count04/levels.h"
#include "support/game_test.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HideAndSeek : public GameTest {
protected:
    const Node& landscape() { return *child.sprite("res/game/peek/level")->parent(); }
    // Animals are children of the landscape and cards are children of the scene, so both can count
    // their tags from 100 without a clash.
    const Sprite& animal(int index) { return *landscape().childByTag<Sprite>(100 + index); }
    const Node& card(int index) { return *child.scene().childByTag(100 + index); }
    Color checkMark(int index) { return card(index).childByTag(11)->color(); }
    float pan() { return landscape().position().y; }

    /// Pans until the animal is as near the middle of the screen as it gets, and gives a point on it.
    Vec2 bringIntoSight(int index) {
        for (int pulls = 0; pulls < 4; ++pulls) {
            // One pull covers at most 0.4 of the height, which keeps the finger on the screen. An
            // animal 0.9 away takes three pulls, of 0.4, 0.4 and 0.1. The loop gives up after
            // four, as an edge of the landscape may keep the animal from the middle.
            const float way = std::clamp(middle.y - placeOf(animal(index)).y, -0.4f * H, 0.4f * H);
            if (std::abs(way) > 0.03f * H) child.drag(middle, middle + Vec2{0, way});
        }
        return placeOf(animal(index));
    }

    const float H = child.view().height;
    const Vec2 middle = child.view().at(0.5f, 0.5f);
};

TEST_F(HideAndSeek, TheLevelsComeInTurnWhateverIsStored) {
    room.launch();
    startGame(4, 0);
    EXPECT_TRUE(child.sprite("res/game/peek/level1_bg_0"));

    // Pairs of the stored level and the one that must follow. Five levels go round, so 4 leads to
    // 0. Values outside that range count by their remainder: -3, INT_MAX and INT_MIN are all 2
    // modulo 5 and lead to 3. Adding one to INT_MAX before taking the remainder would overflow.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2},  {2, 3},       {3, 4},
                                         {4, 0}, {-3, 3}, {INT_MAX, 3}, {INT_MIN, 3}};
    for (const auto& [stored, next] : cases) {
        SCOPED_TRACE(stored);
        child.wait(1);
        child.pressBack();
        child.pressBack();
        room.settings.setInt("save_currLevel", stored);
        startGame(4, 0);
        EXPECT_EQ(room.settings.getInt("save_currLevel", -1), next);
        // Stored levels count from 0 and pictures from 1, so a stored 1 shows level2.
        EXPECT_TRUE(child.sprite(concat("res/game/peek/level", next + 1, "_bg_0")));
    }
    EXPECT_THAT(room.engine.assets().missing(), IsEmpty());
}

TEST_F(HideAndSeek, PanningStopsAtTheEdgesTurnsBackAtOnceAndIgnoresASecondFinger) {
    startGame(4);
    const auto picture = child.sprite("res/game/peek/level1_bg_0");
    EXPECT_NEAR(boxOf(*picture).y, 0.2f * H, 0.5f);

    const float limit = pan();
    child.press(middle);
    child.slideTo(middle + Vec2{50, 200});
    EXPECT_FLOAT_EQ(pan(), limit);
    // The 200 pulled against the edge leave no slack behind: coming back by 50 pans by the full
    // 50.
    child.slideTo(middle + Vec2{50, 150});
    EXPECT_NEAR(pan(), limit - 50, 0.5f);

    child.press(middle, 1);
    child.slideTo(middle - Vec2{0, 200}, 0.3f, 1);
    child.lift(1);
    child.lift();
    EXPECT_NEAR(pan(), limit - 50, 0.5f);

    for (int pulls = 0; pulls < 4; ++pulls) child.drag(middle, {middle.x, 10});
    EXPECT_NEAR(boxOf(*picture).top(), H, 0.5f);
    EXPECT_NEAR(boxOf(*picture).x, 0, 0.5f);
}

TEST_F(HideAndSeek, ATouchThatWentUpOrDownIsNoTapButOneThatWentSidewaysIs) {
    startGame(4);
    const Vec2 point = bringIntoSight(0);
    child.press(point);
    // The finger returns to where it began, so comparing only the two ends of the touch would take
    // this for a tap.
    child.slideTo(point - Vec2{0, 0.03f * H});
    child.slideTo(point);
    child.lift();
    child.tap({middle.x, H - 1});
    child.wait(2);
    EXPECT_THAT(counted(), IsEmpty());

    const Vec2 now = placeOf(animal(0));
    child.drag({middle.x, now.y}, now);
    child.wait(2);
    EXPECT_THAT(counted(), ElementsAre(1));
}

TEST_F(HideAndSeek, AFoundAnimalJumpsIntoItsCardAndCountsOnce) {
    startGame(4);
    const Vec2 point = bringIntoSight(0);
    const Rect hidden = boxOf(animal(0));
    const std::string picture = animal(0).picture();
    child.press(point);
    // Ends the touch on the engine itself, with no frame stepped here before the start of the jump
    // is looked at.
    room.engine.touchEnded(0, point);

    const auto jumper = child.sprite(picture);
    EXPECT_EQ(jumper->parent(), &card(0));
    // Comparing both corners shows that the jumper begins with the animal's place and size,
    // although the card is already its parent.
    EXPECT_LT(distance(boxOf(*jumper).origin(), hidden.origin()), 1);
    EXPECT_LT(distance(boxOf(*jumper).at(1, 1), hidden.at(1, 1)), 1);

    const float before = pan();
    child.drag(middle, middle - Vec2{0, 100}, 0.2f);
    EXPECT_EQ(pan(), before) << "touch is off during the jump";
    // With the 0.2 seconds of the drag this is about 0.85 after the release: the animal has landed
    // and its mark is green, but the count is still to come.
    child.wait(0.65f);
    EXPECT_LT(distance(boxOf(*jumper).origin(), boxOf(*card(0).childByTag(10)).origin()), 1);
    EXPECT_EQ(checkMark(0), (Color{0, 255, 0}));
    EXPECT_EQ(checkMark(1), (Color{166, 166, 166}));
    EXPECT_THAT(counted(), IsEmpty());

    child.wait(0.3f);
    child.tap(point);
    child.wait(2);
    EXPECT_THAT(counted(), ElementsAre(1));
    EXPECT_EQ(heard("res/snd/yay.mp3"), 1);
}

TEST_F(HideAndSeek, TheHintWaitsForTheFingerToLiftAndPointsAtTheFirstAnimalInSight) {
    startGame(4);
    const auto moveAnimal = [&](int index, float x, float y) {
        // The accessor gives a const sprite, hence the cast. Places are given as shares of the
        // screen and turned into the landscape's own coordinates, so they hold however far it is
        // panned.
        const_cast<Sprite&>(animal(index)).setPosition(landscape().toLocal(child.view().at(x, y)));
    };
    const auto handComes = [&] { return child.waitUntil([&] { return landscape().childByTag(2011); }, 13); };

    moveAnimal(0, 0.2f, 0.5f);
    child.press(middle);
    child.slideTo(middle - Vec2{0, 100});
    EXPECT_FALSE(handComes());
    child.lift();

    // At 0.24 and 0.96 of the height these two are too near the ends to count as in sight.
    moveAnimal(0, 0.2f, 0.24f);
    moveAnimal(1, 0.4f, 0.96f);
    moveAnimal(2, 0.95f, 0.85f);  // under the dial, where the hand would be hidden too
    moveAnimal(3, 0.03f, 0.93f);  // under the home button, which the hand would seem to press
    EXPECT_FALSE(handComes());

    moveAnimal(3, 0.6f, 0.5f);
    ASSERT_TRUE(handComes());
    const Node& hand = *landscape().childByTag(2011);
    EXPECT_TRUE(child.waitUntil([&] { return boxOf(hand).contains(placeOf(animal(3))); }, 3));
}

/// A picture as it lies in a landscape, in the landscape's pixels.
struct Layer {
    Image image;
    Vec2 centre;
    int z = 0;
    float scale = 1;
    bool flipX = false;

    bool covers(Vec2 point) const {
        // Goes from landscape pixels to image pixels: the offset is divided by the scale, mirrored
        // for a flipped picture, and turned over because rows run down while y runs up. In an
        // image of 100 by 100 at scale 2, a point 20 right of the centre and 10 above it reads
        // column 60, row 45.
        const Vec2 offset = (point - centre) * (1 / scale);
        const float column = image.width / 2.f + (flipX ? -offset.x : offset.x);
        return image.at(std::floor(column), std::floor(image.height / 2.f - offset.y)).a > 200;
    }
};

/// How much of the animal lies inside the landscape and behind nothing, from 0 to 1.
float shareInSight(const Layer& animal, const std::vector<Layer>& scenery) {
    constexpr Rect landscape{0, 0, 1024, 1024};
    int body = 0;
    int inSight = 0;
    // Samples 101 by 101 points, 3 pixels apart, so parts of an animal more than 150 from its
    // centre on either axis are not judged.
    for (int x = -150; x <= 150; x += 3) {
        for (int y = -150; y <= 150; y += 3) {
            const Vec2 point = animal.centre + Vec2{static_cast<float>(x), static_cast<float>(y)};
            if (!animal.covers(point)) continue;
            // Scenery at the animal's own z does not hide it; only a higher z does.
            const auto hides = [&](const Layer& layer) { return layer.z > animal.z && layer.covers(point); };
            ++body;
            inSight += landscape.contains(point) && std::ranges::none_of(scenery, hides);
        }
    }
    // Without a single body point this is 0 / 0, not a number, which meets neither of the caller's
    // bounds.
    return static_cast<float>(inSight) / body;
}

// The drawings and the tables are written apart, so moving a bush can bury an animal or leave it in the open.
TEST_F(HideAndSeek, EveryAnimalPeeksOutOfItsSpot) {
    const auto load = [&](const auto&... name) {
        return room.engine.assets().image(concat("res/game/peek/", name..., ".png")).value();
    };
    for (int number = 1; const HidingLevel& level : hidingLevels) {
        std::vector<Layer> scenery{{load("level", number, "_bg_1"), {512, 512}, level.bgLayerZ[1]}};
        // Object pictures are numbered by their place in the level's table, so the index has to
        // advance in table order.
        for (int index = 0; const SceneryObject& object : level.objects)
            scenery.push_back({load("level", number, "_", index++), object.objectPos, object.objectZ});

        for (const HidingSpot& spot : level.spots) {
            const Image image = load("img/", spot.spotAnimal);
            const float share = shareInSight(
                {image, spot.spotPos, spot.spotZ, spot.spotSize / image.width, spot.spotFlipX}, scenery);
            EXPECT_THAT(share, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.92f)))
                << "the " << spot.spotAnimal << " of landscape " << number;
        }
        ++number;
    }
}

}  // namespace
}  // namespace zentaqo
