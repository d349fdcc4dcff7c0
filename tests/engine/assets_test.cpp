/*
 * Checks what the engine does with pictures, sounds, fonts and particles as they are loaded,
 * shared, shown and let go. The asset tests cover files that are absent or damaged, loads that
 * finish in the background, and the release of textures on a scene change. The particle tests run
 * a system for a known time and then count its particles or read the corners in the draw list.
 * Both kinds need frames to be stepped, since loads are reported and particles made only then.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/video_node.h"
#include "support/bare_engine.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using AssetCaches = BareEngine;

TEST_F(AssetCaches, WhatIsMissingOrDamagedGivesAnEmptyNodeAndIsListed) {
    writeFile("damaged.png", "not a picture");
    writeFile("damaged.plist", "<plist><dict><key>maxParticles</key><real>nan</real>");
    engine.assets().addSheet("absent.plist");
    engine.play("absent.mp3");
    for (Node* node : std::initializer_list<Node*>{
             &scene().add<Sprite>({}, "damaged.png"), &scene().add<Sprite>({}, sheetFrame("frame.png")),
             &scene().add<ParticleSystem>({}, "damaged.plist"),
             &scene().add<VideoNode>({}, "absent.mp4", Size{9, 9}),
             &scene().add<Label>({}, "7", "absent.ttf", TextStyle{100})}) {
        // An empty node may have no size to divide by, and the scale must still come out finite.
        node->setScale(node->scaleToFit({100, 100}));
        EXPECT_TRUE(std::isfinite(node->scale()));
    }
    run(0.1f);
    EXPECT_THAT(engine.buildDrawList().vertices(), testing::IsEmpty());
    // The list is sorted by name and does not follow the order of the requests. Files that are
    // there but cannot be read are in it too.
    EXPECT_THAT(engine.assets().missing(),
                testing::ElementsAre("absent.mp3", "absent.mp4", "absent.plist", "absent.ttf",
                                     "damaged.plist", "damaged.png", "frame.png"));
}

TEST_F(AssetCaches, ABackgroundLoadReportsInAFrameAndSharesItsTexture) {
    writePicture("a.png", 4, 4);
    std::vector<std::shared_ptr<const Texture>> reported;
    for (const char* path : {"a.png", "absent.png"}) {
        engine.assets().loadTexture(path, [&](const auto& texture) { reported.push_back(texture); });
    }
    // Asks for the picture at once while its background load may still be under way; both must end
    // up with one texture.
    const auto neededEarly = engine.assets().texture("a.png");
    engine.assets().finishLoading();
    // Finishing the loads does not call back. The reports wait for a frame, so the callbacks never
    // run in the middle of the caller's code.
    EXPECT_TRUE(reported.empty());
    run(0.1f);
    ASSERT_NE(neededEarly, nullptr);
    // In the order of the requests, with null for the absent picture.
    EXPECT_THAT(reported, testing::ElementsAre(neededEarly, nullptr));
}

TEST_F(AssetCaches, ASceneChangeLetsGoOfAllButWhatTheNewSceneAskedFor) {
    writePicture("old.png", 4, 4);
    writePicture("both.png", 4, 4);
    // Weak pointers watch the textures without keeping them alive.
    const std::weak_ptr old = scene().add<Sprite>({}, "old.png").frame().texture;
    const std::weak_ptr both = scene().add<Sprite>({}, "both.png").frame().texture;
    const auto next = [this] {
        // The beginning of a name is enough to keep both.png.
        engine.assets().preload("bo");
        return std::make_unique<Scene>();
    };
    // The freed memory goes back once, when the old scene's pictures are already gone.
    std::vector<bool> oldGoneWhenReturned;
    onReturnFreedMemory = [&] { oldGoneWhenReturned.push_back(old.expired()); };
    engine.replaceScene(next, 0.5f);
    // The fade lasts 0.5, so its middle is at 0.25: 0.2 is before it, and the 0.6 reached below is
    // past the end.
    run(0.2f);
    EXPECT_FALSE(old.expired()) << "the old scene is shown until the middle of the fade";
    EXPECT_THAT(oldGoneWhenReturned, testing::IsEmpty());
    run(0.4f);
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(both.expired());
    EXPECT_THAT(oldGoneWhenReturned, testing::ElementsAre(true));
}

class Particles : public BareEngine {
protected:
    // Speed, life and size have no spread, so counts and distances can be computed: 750 a second
    // for 0.1 seconds makes 75 particles, far below the limit of 3000.
    ParticleSystem& addSystem(float duration) {
        writePicture("dot.png", 8, 8);
        return scene().add<ParticleSystem>({}, ParticleSettings{.maxParticles = 3000,
                                                                .emissionRate = 750,
                                                                .duration = duration,
                                                                .life = {1},
                                                                .speed = {100},
                                                                .startSize = {2},
                                                                .startColor = {{1, 1, 1, 1}},
                                                                .texture = "dot.png"});
    }
};

TEST_F(Particles, EmitAtTheirRateForTheirDurationHoweverLongTheFrame) {
    const auto& system = addSystem(0.1f);
    // Two frames of 0.3, the first longer than the whole emission. It must count only the 0.1 that
    // the system emits for, and with a life of 1 none has died yet.
    run(0.6f, 0.3f);
    EXPECT_EQ(system.particleCount(), 75u);
}

TEST_F(Particles, TheFlowerPresetMakesShortLivedStarsOfPureColours) {
    writePicture("star.png", 8, 8);
    auto stars = ParticleSettings::flower(3000);
    stars.duration = 0.1f;
    stars.life.value = 0.4f;
    stars.texture = "star.png";
    // Colours run from 0 to 1, so a spread of 255 puts nearly each draw far below or above that
    // range, and clamping leaves a channel empty or full.
    stars.startColor = {{50, 50, 50, 250}, {255, 255, 255, 255}};
    auto& burst = scene().add<ParticleSystem>({}, stars);
    engine.step(0.1f);
    // 75 are due, and about three in ten have no life at all.
    EXPECT_NEAR(double(burst.particleCount()), 0.7 * 75, 10);

    // A star that is already at the end of its short life has faded out, and is not drawn.
    const auto& corners = engine.buildDrawList().vertices();
    // Each particle is drawn as two triangles, which makes six corners.
    ASSERT_EQ(corners.size() % 6, 0u);
    ASSERT_LE(corners.size(), 6 * burst.particleCount());
    ASSERT_GE(corners.size(), 6 * (burst.particleCount() - 3));
    int impure = 0;
    for (std::size_t i = 0; i < corners.size(); i += 6) {
        const Color c = corners[i].color;
        const auto pure = [](int channel) { return channel == 0 || channel == 255; };
        impure += c.a != 255 || !pure(c.r) || !pure(c.g) || !pure(c.b);
    }
    EXPECT_LE(impure, 3) << "opaque stars of full or empty channels, but for a rare one";
    run(1.4f);
    EXPECT_EQ(burst.particleCount(), 0u);
}

TEST_F(Particles, StayBehindWhenTheEmitterMovesAndFlyInItsOwnFrame) {
    auto& system = addSystem(0.01f);
    system.setPosition({200, 300});
    system.setRotation(90);
    engine.step(0.01f);
    system.setPosition({900, 900});
    engine.step(0.5f);
    const auto& corners = engine.buildDrawList().vertices();
    ASSERT_FALSE(corners.empty());
    // Corners 0 and 2 lie opposite each other, so their mean is the particle's centre. Turned by
    // 90 it flew 50 downwards, from 300 to 250, and ignored the emitter's later move.
    EXPECT_THAT((corners[0].position + corners[2].position) * 0.5f, IsAt(200, 250));
}

TEST_F(Particles, ASelfRemovingSystemWaitsForItsLastParticleAndItsLastAction) {
    // The handles empty themselves when the node is removed. The last particle is made at 0.1 and
    // lives for 1, so the plain system goes at about 1.1; the busy one stays until its delay ends
    // at 2.
    const Handle<ParticleSystem> plain = addSystem(0.1f);
    const Handle<ParticleSystem> busy = addSystem(0.1f);
    plain->removeWhenFinished();
    busy->removeWhenFinished();
    busy->run(delay(2));
    run(1);
    EXPECT_TRUE(plain);
    run(0.5f);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(busy);
    run(0.6f);
    EXPECT_FALSE(busy);
}

}  // namespace
}  // namespace zentaqo
