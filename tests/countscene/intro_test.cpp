// The number intro: how each vehicle carries the number across, and which vehicle each game shows.

#include "countscene/intro/intro.h"
#include "countscene/number_label.h"
#include "engine/label.h"
#include "engine/text.h"
#include "support/bare_engine.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

constexpr float frame = 1 / 60.f;

/// One vehicle on a bare scene, with pictures of known sizes and the random numbers it is to draw.
class IntroRun : public BareEngine {
protected:
    void clear() {
        scene().removeAllChildren();
        audio.played.clear();
        clock = 0;
    }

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
        EXPECT_TRUE(draws.empty()) << "draws left over";
    }
    void runTo(double time) {
        while (clock + frame / 2 < time) {
            engine.step(frame);
            clock += frame;
        }
    }
    template <class T>
    std::vector<T*> childrenOf(const Node& node) const {
        std::vector<T*> found;
        for (const auto& child : node.children()) {
            if (auto* wanted = dynamic_cast<T*>(child.get())) found.push_back(wanted);
        }
        return found;
    }
    Sprite& vehicle() { return *childrenOf<Sprite>(*layer).at(0); }
    Sprite& part(const Node& vehicle, const std::string& picture) {
        for (Sprite* found : childrenOf<Sprite>(vehicle)) {
            if (found->picture() == picture) return *found;
        }
        throw std::runtime_error("no " + picture);
    }
    Color numberColor() const { return media.texts.back().second.color; }
    int timesHeard(const std::string& sound) const {
        return static_cast<int>(std::ranges::count(audio.played, sound));
    }

    Size view{1600, 900};
    Node* layer = nullptr;
    double clock = 0;
    double saidAt = -1;
    double startedAt = -1;
};

// The draws, in order: the picture, the slant's length, its side, the number's colour.
TEST_F(IntroRun, TheBalloonRisesAlongOneSlantedLineThroughTheMiddle) {
    for (int k = 0; k < 7; ++k) writePicture(concat("res/game/intro/air_balloon_", k, ".png"), 272, 480);
    struct Case {
        std::uint32_t length, side;
        float offset;
    };
    // A third of the width is 533 whole units.
    for (const Case& c : {Case{100, 7, 100}, Case{100, 8, -100}, Case{533 * 2, 3, 0}}) {
        SCOPED_TRACE(c.offset);
        play(14, {.only = IntroVehicle::Balloon}, {10, c.length, c.side, 4});
        Sprite& balloon = vehicle();
        EXPECT_EQ(balloon.picture(), "res/game/intro/air_balloon_3.png");
        EXPECT_EQ(balloon.z(), 100);
        EXPECT_FLOAT_EQ(balloon.scale(), 1.125f) << "0.6 of the height";
        EXPECT_THAT(balloon.position(), isAt(800 - c.offset, -270));

        const Label& label = *childrenOf<Label>(balloon).at(0);
        EXPECT_EQ(label.text(), "14");
        EXPECT_EQ(label.z(), 1);
        EXPECT_THAT(label.position(), isAt(136, 320));
        EXPECT_FLOAT_EQ(label.boundingBox().height, 108);
        EXPECT_EQ(numberColor().r, labelColors[4].r);
        EXPECT_EQ(numberColor().b, labelColors[4].b);

        runTo(2.1);
        EXPECT_THAT(balloon.position(), isAt(800, 450));
        runTo(4.5);
        EXPECT_THAT(balloon.position(), isAt(800 + c.offset, 900 + 270));
        EXPECT_NEAR(saidAt, 2.2, frame);
        EXPECT_NEAR(startedAt, 4.4, frame);
        clear();
    }
}

}  // namespace
}  // namespace zentaqo
