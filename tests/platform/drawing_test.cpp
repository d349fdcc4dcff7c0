// Nodes drawn through real OpenGL, judged by a few of their pixels.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "autoplay/scripted_services.h"
#include "engine/clipping_node.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layers.h"
#include "engine/particles.h"
#include "engine/video_node.h"
#include "platform/media_folder.h"
#include "platform/sdl_media.h"
#include "platform/still_batches.h"
#include "platform/window.h"

namespace zentaqo {

// GoogleTest finds this through the namespace of Color, so it stands outside the unnamed one. The
// plus signs turn the bytes into ints, which print as numbers in place of characters.
void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color clear{0, 0, 0, 0};
constexpr ViewRequest request{"Test", {8, 8, 8, 8, 24, 8, 0}};

// Allows a difference of up to 5 in each channel for rounding in blending and video. Alpha is not
// compared, so a test that cares about it has to look at it separately.
MATCHER_P(Near, color, "") {
    return std::abs(arg.r - color.r) < 6 && std::abs(arg.g - color.g) < 6 && std::abs(arg.b - color.b) < 6;
}

/// A window of 160 by 120 pixels, over a view of the same size.
class Drawing : public testing::Test {
protected:
    // Gives the engine an empty scene, since scene() follows the pointer without a check.
    Drawing() {
        engine.replaceScene([] { return std::make_unique<Scene>(); });
    }

    // The parent owns the new node, and the reference is good until the node is removed. The
    // position is set after construction, and the remaining arguments go to the node's
    // constructor.
    template <class T, class... Args>
    T& place(Node& parent, int z, Vec2 position, Args&&... args) {
        T& node = parent.add<T>({.z = z}, std::forward<Args>(args)...);
        node.setPosition(position);
        return node;
    }
    Scene& scene() { return *engine.scene(); }

    // Draws the scene as it stands; time moves on only through engine.step. The pixels replace
    // those of the last frame, so a test that compares two frames must copy the first.
    void render() {
        window.renderer().draw(engine.buildDrawList());
        frame = window.readPixels();
    }
    // Tests count y upwards as the scene does, while the image has its top row first: y = 30 reads
    // row 120 - 1 - 30 = 89.
    Color at(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
    long count(Color color) const {
        return std::ranges::count_if(frame.pixels, testing::Matches(Near(color)));
    }

    static constexpr Size size{160, 120};
    // The order matters: the engine is built from the folder, window, media, audio, settings and
    // host, so they come before it and are destroyed after it.
    MediaFolder folder;
    Window window{request, {.width = 160, .height = 120, .offscreen = true}};
    SdlMedia media;
    RecordingAudio audio{folder.path};
    MemorySettings settings;
    ScriptedHost host;
    Engine engine{{.view = {size, {0, 0, size.width, size.height}},
                   .assetRoot = folder.path,
                   .renderer = window.renderer(),
                   .media = media,
                   .audio = audio,
                   .settings = settings,
                   .host = host,
                   .random = std::mt19937(1)}};
    Image frame;
};

TEST_F(Drawing, PicturesStandUprightAndBlendInOrderOfZ) {
    // Red fills the upper half; below it the left quarter is half-clear green and the right
    // quarter is empty.
    folder.paint("flag.png", 40, 40, [](int x, int y) {
        return y < 20 ? red : x < 20 ? green.withAlpha(128) : clear;
    });
    place<Sprite>(scene(), 1, {20, 20}, "flag.png");
    place<Sprite>(scene(), 1, {60, 20}, "flag.png").setOpacity(128);
    // Added last but with the lowest z, so it must still end up behind both pictures.
    place<ColorLayer>(scene(), 0, {0, 0}, blue, Size{100, 100});
    render();

    EXPECT_THAT(at(10, 30), Near(red));
    // Green at 128 of 255 over blue leaves about half of each. The second picture gets the same
    // mix of red and blue from its opacity instead.
    EXPECT_THAT(at(10, 10), Near(Color{0, 128, 127}));
    EXPECT_THAT(at(30, 10), Near(blue));
    EXPECT_THAT(at(50, 30), Near(Color{128, 0, 127}));
    EXPECT_THAT(at(150, 110), Near(black));
    EXPECT_EQ(at(10, 10).a, 255) << "a compositor would show the desktop through the window";
}

TEST_F(Drawing, AdditiveParticlesLightUpWhatIsBehindThem) {
    folder.paint("spark.png", 8, 8, [](int, int) { return white; });
    place<ColorLayer>(scene(), 0, {0, 0}, blue, size);
    const ParticleColor glow = particleColor(red, 1);
    // At 100 a second, the step of 0.1 s would bring about ten particles, but the limit keeps it
    // to one. With more, the red would be added repeatedly; equal start and end colours keep it
    // from changing with age.
    place<ParticleSystem>(scene(), 0, {80, 60},
                          ParticleSettings{.maxParticles = 1,
                                           .emissionRate = 100,
                                           .life = {5},
                                           .startSize = {20},
                                           .startColor = {glow},
                                           .endColor = {glow},
                                           .blend = Blend::Additive,
                                           .texture = "spark.png"});
    engine.step(0.1f);
    render();
    // Red is added to the blue behind it. Normal blending would have left plain red.
    EXPECT_THAT(at(80, 60), Near(Color{255, 0, 255}));
}

TEST_F(Drawing, ClippingShowsOnlyWhereTheStencilIsAboveItsThreshold) {
    // The threshold of 0.5 lies at an alpha of about 128: the columns with 255 and 150 let the
    // picture through, those with 100 do not.
    folder.paint("steps.png", 60, 60, [](int x, int) {
        return white.withAlpha(x < 20 ? 255 : x < 40 ? 150 : 100);
    });
    folder.paint("band.png", 160, 20, [](int, int) { return white; });
    auto& outer = place<ClippingNode>(scene(), 0, {0, 0}, "steps.png", 0.5f);
    outer.stencil().setPosition({30, 30});
    place<ColorLayer>(outer, 0, {0, 0}, red, size);
    // The band covers y from 40 to 60, and the outer stencil passes x from 0 to 40. Green may show
    // only where the two overlap, so nested stencils have to be combined.
    auto& inner = place<ClippingNode>(outer, 1, {0, 0}, "band.png", 0.5f);
    inner.stencil().setPosition({80, 50});
    place<ColorLayer>(inner, 0, {0, 0}, green, size);
    place<ColorLayer>(scene(), 1, {0, 0}, blue, Size{160, 10});
    render();

    EXPECT_THAT(at(30, 30), Near(red));
    EXPECT_THAT(at(50, 30), Near(black)) << "below the threshold";
    EXPECT_THAT(at(30, 50), Near(green)) << "inside both stencils";
    EXPECT_THAT(at(100, 50), Near(black)) << "inside the inner stencil only";
    // The blue strip is drawn after both clipping nodes and spans the full width: 160 * 10 pixels.
    EXPECT_EQ(count(blue), 1600) << "what comes later is not clipped";

    // The stencil now covers x from 100 to 160. Marks left from the frame before would still let
    // red through at 30.
    outer.stencil().setPosition({130, 30});
    render();
    EXPECT_THAT(at(30, 30), Near(black)) << "the last frame's stencil is gone";
    EXPECT_THAT(at(130, 30), Near(red));
}

TEST_F(Drawing, AMaskLeavesNoTraceAroundWhatItClipped) {
    folder.paint("all.png", 160, 120, [](int, int) { return white; });
    folder.paint("dot.png", 10, 10, [](int, int) { return white; });
    auto& first = place<ClippingNode>(scene(), 0, {0, 0}, "all.png");
    first.stencil().setPosition({80, 60});
    // The sheet reaches from 20.7 to 50.3. Only pixels whose centre lies inside are filled, 21 to
    // 49 each way, which makes the 29 * 29 expected below.
    place<ColorLayer>(first, 0, {20.7f, 20.7f}, red, Size{29.6f, 29.6f});
    place<ClippingNode>(scene(), 0, {80, 60}, "all.png");  // clips nothing
    auto& last = place<ClippingNode>(scene(), 0, {0, 0}, "dot.png");
    last.stencil().setPosition({50, 50});
    last.stencil().setScale(2);
    // A turned square has slanting edges that cut through pixels, and it overlaps the corner of
    // the red sheet.
    last.stencil().setRotation(45);
    auto& sheet = place<ColorLayer>(last, 0, {0, 0}, green, size);
    render();
    // Counted while red is drawn underneath, then compared at the end with the count for green
    // alone.
    const long clipped = count(green);

    sheet.setVisible(false);
    render();
    // With its sheet hidden, the last clipping node must not take a single pixel out of the red.
    EXPECT_EQ(count(red), 29 * 29);
    sheet.setVisible(true);
    first.setVisible(false);
    render();
    EXPECT_EQ(count(green), clipped);
}

// Still scenery is kept as a backdrop, which no frame may give away.
TEST_F(Drawing, SceneryThatHasLongStoodStillLooksTheSameAndShowsEveryChangeAtOnce) {
    // The first frame after a change is the reference. Twice framesToSettle more are compared with
    // it exactly, so the frames before, at and after the switch to the backdrop are all seen.
    const auto settle = [&] {
        render();
        const Image fresh = frame;
        for (int i = 0; i < 2 * StillBatches::framesToSettle; ++i) {
            render();
            ASSERT_TRUE(frame.pixels == fresh.pixels) << "frame " << i;
        }
    };
    // Each call makes a texture of its own, so a change of colour is also a change of texture.
    const auto square = [&](Color color) {
        const PreparedImage image({10, 10, std::vector(100, color)});
        return SpriteFrame::of(std::make_shared<Texture>(window.renderer(), image, ""));
    };
    place<GradientLayer>(scene(), 0, {0, 0}, blue, black, size);
    folder.paint("band.png", 160, 20, [](int, int) { return white; });
    auto& clip = place<ClippingNode>(scene(), 0, {0, 0}, "band.png");
    clip.stencil().setPosition({80, 20});
    auto& clipped = place<Sprite>(clip, 0, {30, 30}, square(red));
    settle();
    // The square covers y from 25 to 35 and the band ends at 30, which leaves 5 rows of 10. Moved
    // down by 2, it shows 7 rows.
    EXPECT_EQ(count(red), 50);

    clipped.shift({0, -2});
    settle();
    EXPECT_EQ(count(red), 70);

    // Letting go of the red texture first frees its memory before the green one is made. A
    // backdrop that knew its textures by address alone could then go on showing red.
    clipped.setFrame({});
    clipped.setFrame(square(green));  // likely at the address of the red one
    settle();
    EXPECT_EQ(count(green), 70);

    // Removing the node must also remove it from a backdrop that has already settled.
    clip.remove();
    settle();
    EXPECT_EQ(count(green), 0);
}

TEST_F(Drawing, ARotatedAndTrimmedSheetFrameIsDrawnAsItsSource) {
    // The source is 60 x 40; its top left 40 x 20 are red, then green. Turned clockwise, red is on top.
    folder.paint("sheet.png", 64, 64, [](int x, int y) {
        // The frame lies on its side in the sheet, 20 wide and 40 high. Blue marks everything
        // outside it, so reading too far would show.
        return x >= 20 || y >= 40 ? blue : y < 20 ? red : green;
    });
    folder.write("sheet.plist", R"(<plist><dict>
        <key>frames</key><dict><key>bar.png</key><dict>
            <key>frame</key><string>{{0,0},{40,20}}</string><key>rotated</key><true/>
            <key>offset</key><string>{-10,10}</string><key>sourceSize</key><string>{60,40}</string>
        </dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
    </dict></plist>)");
    // The sheet has to be added before a sprite can ask for one of its frames by name.
    engine.assets().addSheet("sheet.plist");
    // The source fills 60 by 40 from the corner. The offset moves the trimmed part's centre from
    // (30, 20) to (20, 30), so it covers x from 0 to 40 and y from 20 to 40.
    place<Sprite>(scene(), 0, {30, 20}, sheetFrame("bar.png"));
    render();

    EXPECT_THAT(at(10, 30), Near(red));
    EXPECT_THAT(at(30, 30), Near(green));
    // Everything but the 800 pixels of the trimmed part stays black, so neither blue nor a
    // stretched frame got in.
    EXPECT_EQ(count(black), 160 * 120 - 40 * 20);
}

/// A whole picture as one quad, the way a sprite would draw it if it did not leave its clear parts out.
class WholePicture final : public Node {
public:
    // The texture is moved into the frame, and the size is then read from there. The anchor is in
    // the middle so that the picture can be laid exactly over a sprite.
    explicit WholePicture(std::shared_ptr<const Texture> texture)
        : frame(SpriteFrame::of(std::move(texture))) {
        setAnchor({0.5f, 0.5f});
        setContentSize(frame.size);
    }

private:
    void draw(DrawList& list, const Transform& toWorld) const override {
        list.addQuad(frame.texture->gpu(), Blend::Normal, frameCorners(frame, toWorld, white));
    }
    SpriteFrame frame;
};

// Soft half-clear patches far apart, with a lone pixel on the edge of a cell: the clear space between them is
// left out, and what is drawn must not show where the parts meet, at any size or way round.
TEST_F(Drawing, APictureDrawnInItsPartsLooksAsWhole) {
    folder.paint("patches.png", 320, 256, [](int x, int y) {
        // Alpha climbs by 40 a pixel from the edge: 40, 80, 120, then 160 throughout the inside.
        // Half-clear pixels drawn twice or left out at a seam would change the colour.
        const auto fade = [](int inside) {
            return static_cast<std::uint8_t>(std::clamp(inside * 40, 0, 160));
        };
        if (x >= 10 && x < 150 && y >= 10 && y < 100)
            return red.withAlpha(fade(std::min({x - 10, 149 - x, y - 10, 99 - y}) + 1));
        if (x >= 250 && x < 310 && y >= 200 && y < 250) return green;
        return x == 200 && y == 20 ? white : clear;
    });
    place<GradientLayer>(scene(), 0, {0, 0}, blue, Color{90, 90, 0}, size);
    auto& sprite = place<Sprite>(scene(), 1, {80, 60}, "patches.png");
    auto& whole = place<WholePicture>(scene(), 1, {80, 60}, sprite.frame().texture);
    // Without separate parts, the comparison below would only set one whole picture against
    // another.
    ASSERT_FALSE(sprite.frame().texture->drawnParts().empty());

    struct Placing {
        float scale;
        bool flipped;
        Vec2 position;
    };
    // The scales and the uneven position put the seams between pixel centres, where gaps and
    // overlaps would appear.
    for (const auto& [scale, flipped, position] :
         {Placing{0.5f, false, {80, 60}}, Placing{0.37f, true, {70, 63}},
          Placing{1.13f, false, {100.3f, 40.6f}}}) {
        for (Node* node : {static_cast<Node*>(&sprite), static_cast<Node*>(&whole)}) {
            node->setScale(scale);
            node->setPosition(position);
        }
        sprite.setFlippedX(flipped);
        // The whole picture has no flip of its own, so a negative width mirrors it; this replaces
        // the scale set in the loop above.
        whole.setScale(Vec2{flipped ? -scale : scale, scale});

        whole.setVisible(false);
        sprite.setVisible(true);
        const DrawList& parts = engine.buildDrawList();
        // The background takes 6 vertices and a sprite in one piece another 6, so more than 12
        // means that it really was drawn in parts.
        EXPECT_GT(parts.vertices().size(), 6 + 6u) << "scale " << scale;
        render();
        const Image inParts = frame;
        sprite.setVisible(false);
        whole.setVisible(true);
        render();

        int worst = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
            const Color a = inParts.pixels[i];
            const Color b = frame.pixels[i];
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        // A difference of 1 in a channel is allowed for rounding; a visible seam would be larger.
        EXPECT_LE(worst, 1) << "scale " << scale << (flipped ? ", flipped" : "");
    }
}

TEST_F(Drawing, FineDetailDrawnSmallBlendsInsteadOfShimmering) {
    // One column in four is white, so an even blend is 255 / 4, about 64. At a scale of 0.23 the
    // lines stand 0.92 pixels apart, and picking single pixels would give bright and dark bands.
    folder.paint("opaque.png", 300, 300, [](int x, int) { return x % 4 == 0 ? white : black; });
    folder.paint("cut-out.png", 300, 301, [](int x, int) { return x % 4 == 0 ? white : clear; });
    for (const char* lines : {"opaque.png", "cut-out.png"}) {
        auto& sprite = place<Sprite>(scene(), 0, {80, 60}, lines);
        sprite.setScale(0.23f);
        render();
        for (int x = 60; x < 100; ++x) EXPECT_NEAR(at(x, 60).r, 64, 16) << lines << ", column " << x;

        sprite.setScale(1);
        render();
        // At full size the picture is larger than the window, which shows 160 / 4 = 40 white
        // columns of 120 pixels.
        EXPECT_EQ(count(white), 40 * 120) << lines << " is sharp again at full size";
        sprite.remove();
    }
}

TEST_F(Drawing, ALabelHasItsOutlineAllAroundItsLetters) {
    // Fonts are looked up under the asset root, which is the temporary folder here, so the real
    // font is linked into it.
    create_symlink(std::filesystem::path(ZENTAQO_ASSETS) / "fonts/Quicksand-Bold.ttf",
                   folder.path / "font.ttf");
    place<Label>(scene(), 0, {80, 60}, "I", "font.ttf", TextStyle{90, red, 4, green});
    render();

    std::string across;
    // Writes one letter for each red or green pixel and nothing for the rest. The whole string
    // must match, so the outline of 4 has to be there on both sides, give or take one pixel.
    for (int x = 0; x < 160; ++x) across += at(x, 60).r > 127 ? "r" : at(x, 60).g > 127 ? "g" : "";
    EXPECT_THAT(across, testing::MatchesRegex("g{3,5}r{8,14}g{3,5}"));
    std::string upwards;
    for (int y = 0; y < 120; ++y) upwards += at(80, y).r > 127 ? "r" : at(80, y).g > 127 ? "g" : "";
    EXPECT_THAT(upwards, testing::MatchesRegex("g{3,5}r{55,70}g{3,5}"));
}

TEST_F(Drawing, AVideoPlaysAtItsOwnPaceAndHoldsItsLastPicture) {
    folder.record("clip.mp4", "color=red:50x30:d=1[a]; color=blue:50x30:d=1[b]; [a][b]concat");
    place<VideoNode>(scene(), 0, {80, 60}, "clip.mp4", Size{100, 60});
    // The times add up to 0.01, 0.91, 1.11 and 6.11 seconds. The picture turns blue after one
    // second, and the last step is far past the end at two.
    for (const auto& [seconds, color] : {std::pair{0.01f, red}, {0.9f, red}, {0.2f, blue}, {5.f, blue}}) {
        engine.step(seconds);
        render();
        // The 50 by 30 film is stretched to the size given to the node.
        EXPECT_EQ(count(color), 100 * 60) << "after " << seconds << " s more";
    }
}

TEST_F(Drawing, AFadeGoesThroughBlackToTheNextScene) {
    place<ColorLayer>(scene(), 0, {0, 0}, red, size);
    // The engine is given a function that makes the scene, so the next one can be built when it is
    // needed.
    const auto greenScene = [this] {
        auto next = std::make_unique<Scene>();
        place<ColorLayer>(*next, 0, {0, 0}, green, size);
        return next;
    };
    engine.replaceScene(greenScene, 1);
    // A fade of 1 s spends half its time going to black and half coming back, so steps of 0.25 s
    // land on half red, black, half green and full green.
    for (const Color expected : {Color{128, 0, 0}, black, Color{0, 128, 0}, green}) {
        engine.step(0.25f);
        render();
        EXPECT_THAT(at(80, 60), Near(expected));
    }
}

TEST_F(Drawing, AViewOfAnotherShapeStandsBetweenBlackBars) {
    DrawList list;
    // A square view of 600 fits the window at a scale of 0.2, giving 120 by 120 pixels with bars
    // of (160 - 120) / 2 = 20 at each side.
    list.reset({600, 600});
    // The triangle reaches far beyond the view on purpose: what spills over must be cut off and
    // not painted on the bars.
    list.addTriangles(
        nullptr, Blend::Opaque,
        std::array{Vertex{{-600, -600}, {}, red}, Vertex{{3000, 0}, {}, red}, Vertex{{0, 3000}, {}, red}});
    window.renderer().draw(list);
    frame = window.readPixels();
    EXPECT_EQ(count(red), 120 * 120);
    EXPECT_THAT(at(19, 60), Near(black));
    EXPECT_THAT(at(20, 60), Near(red));
}

TEST(Media, AMissingOrDamagedFileGivesNothingAndPrintsNothing) {
    const MediaFolder folder;
    SdlMedia media;
    folder.paint("whole.png", 64, 64, [](int x, int y) {
        return Color{std::uint8_t(x * y), std::uint8_t(y)};
    });
    folder.record("whole.mp4", "testsrc=d=1");
    folder.write("cut.png", folder.read("whole.png").substr(0, 200));
    folder.write("cut.mp4", folder.read("whole.mp4").substr(0, 2000));
    folder.write("empty", "");

    // Capturing starts once the files are made, so only what the decoders and their libraries
    // print is judged.
    testing::internal::CaptureStderr();
    for (const char* name : {"cut.png", "cut.mp4", "empty", "absent", "."}) {
        EXPECT_FALSE(media.decodePicture(folder.path / name)) << name;
        // The same files are also tried as fonts, which must fail just as quietly.
        EXPECT_FALSE(media.renderText(folder.path / name, "1", {.size = 20})) << name;
    }
    for (const char* name : {"cut.mp4", "empty", "absent"})
        EXPECT_FALSE(media.openVideo(folder.path / name)) << name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace zentaqo
