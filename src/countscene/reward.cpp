/*
 * Runs a shower of things to pop. Whether they are balloons or firecrackers, and which balloon
 * set, is rolled once in the constructor, so that preload and start agree on the pictures. start
 * schedules createBalloon through timed actions on the scene, and these capture this, so the
 * Reward has to outlive them. Each sprite is kept as a handle, which popAt goes through to find
 * those under a touch.
 */
#include "countscene/reward.h"

#include <array>

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/layers.h"
#include "engine/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

// Pictures in each set, numbered from 0; balloonSet indexes this and the scales below, so both
// lists need the same length.
constexpr std::array balloonSetCounts{7, 8, 24, 18, 26, 10};
constexpr std::array balloonSetScales{1.2f, 1.0f, 1.2f, 1.0f, 0.9f, 0.9f};
constexpr int firecrackerCount = 15;
constexpr int dimZ = 99;

/// Some rise at once, then two waves follow, the second from 2 s on.
struct Releases {
    int atOnce;
    int perWave;
    float firstInterval;
    float secondInterval;
};
// The balloon waves run from 0 to 1.9 s and from 2 to 5.8 s.
constexpr Releases balloonReleases{10, 20, 0.1f, 0.2f};
constexpr Releases firecrackerReleases{5, 8, 0.225f, 0.5f};

}  // namespace

Reward::Reward(Node& parent, int z, Size view)
    : parent(parent),
      z(z),
      view(view),
      fireworkMode(oneIn(3)),
      balloonSet(randomBelow(balloonSetCounts.size())) {}

std::string Reward::picturePrefix() const {
    return fireworkMode ? "res/game/balloon/firecracker_" : concat("res/game/balloon/b_", balloonSet, "_");
}

void Reward::preload() const {
    Assets& assets = Engine::current().assets();
    assets.preload(picturePrefix());
    // Assets::preload passes over files other than pictures and sounds, so the skeleton data is
    // not loaded here.
    assets.preload(fireworkMode ? "res/game/anim/fireworks" : "res/effect/bubble_pop");
    assets.preload("res/snd/pop/");
}

void Reward::start(Node& scene, Node& dimParent) {
    if (fireworkMode) dimParent.add<ColorLayer>({dimZ}, black.withAlpha(0), view).run(fadeTo(0.5f, 120));

    const Releases& releases = fireworkMode ? firecrackerReleases : balloonReleases;
    const auto release = [this] { createBalloon(); };
    for (int i = 0; i < releases.atOnce; ++i) release();
    for (int i = 0; i < releases.perWave; ++i) {
        scene.run(after(i * releases.firstInterval, release));
        scene.run(after(2 + i * releases.secondInterval, release));
    }
}

void Reward::createBalloon() {
    const int picture = randomBelow(fireworkMode ? firecrackerCount : balloonSetCounts[balloonSet]);
    auto& balloon = parent.add<Sprite>({z}, concat(picturePrefix(), picture, ".png"));
    // For set 0 a roll of 110 gives (0.1 + 0.18) * 1.2, about a third of the view's height.
    const float height = fireworkMode ? randomBelow(70) / 1100.f + 0.2f
                                      : (randomBelow(200) / 1100.f + 0.18f) * balloonSetScales[balloonSet];
    balloon.setScale(balloon.scaleForHeight(height * view.height));

    const Size size = balloon.boundingBox().size();
    const float room = view.width - size.width;
    // Starts just below the view, at a random x that keeps the whole width inside; without a pixel
    // of room it is centred.
    balloon.setPosition(
        {room >= 1 ? randomWholeBelow(room) + size.width / 2 : view.width / 2, -size.height / 2});
    balloon.run(moveBy(3 + randomBelow(300) / 100.f, {0, 1.35f * view.height}));
    balloons.emplace_back(balloon);
}

void Reward::popAt(Vec2 location) {
    for (auto balloon = balloons.rbegin(); balloon != balloons.rend(); ++balloon) {
        // Popped balloons keep their entry in the list, so the handle is tested first.
        if (*balloon && (*balloon)->boundingBox().contains(location)) balloonPop(**balloon);
    }
}

void Reward::balloonPop(Sprite& balloon) {
    auto& effect = parent.add<SkeletonNode>(
        {z + 1}, fireworkMode ? "res/game/anim/fireworks.skel" : "res/effect/bubble_pop.json");
    effect.setPosition(balloon.position());
    if (fireworkMode) {
        effect.setSkin(concat("Skin_", randomBelow(10)));
        effect.setScale(3.5f * balloon.scale());
        effect.playOnce("fire");
        GameApplication::playSound(concat("res/snd/pop/fire_", randomBelow(6), ".mp3"));
    } else {
        effect.setScale(2 * balloon.scale());
        effect.setTimeScale(1.5f);
        effect.playOnce("pop");
        GameApplication::playSound(concat("res/snd/pop/pop", randomBelow(8), ".mp3"));
    }
    // Last, because the effect above takes its place and scale from the balloon.
    balloon.remove();
}

}  // namespace zentaqo
