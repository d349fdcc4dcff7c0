#include "games/count02/sprinkler.h"

#include <utility>

#include "app/game_application.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

// In the picture's own pixels. It is drawn with the spout on the left, and flipping it does not move the
// rain.
constexpr Vec2 leftSpout{54, 377};
constexpr Vec2 rightSpout{526, 377};
constexpr float rainRotation = 116;

}  // namespace

Sprinkler::Sprinkler()
    : Sprite(concat(folder, "sprinkler_", randomBelow(4), ".png")),
      rain(add<ParticleSystem>({.z = 1, .tag = rainTag}, concat(folder, "rain.plist"))) {
    rain.setPosition(leftSpout);
    rain.setRotation(rainRotation);
    rain.setVisible(false);
}

// A second finger can leave the scene while the first one pours.
Sprinkler::~Sprinkler() {
    stopSound();
}

void Sprinkler::pour(Towards side) {
    const bool flipped = side == Towards::Right;
    const float mirror = flipped ? -1 : 1;
    setFlippedX(flipped);
    setRotation(-40 * mirror);
    rain.setVisible(true);
    rain.setPosition(flipped ? rightSpout : leftSpout);
    rain.setRotation(rainRotation * mirror);
    rain.settings().gravity = {800 * mirror, -1000};

    // Unlike the effects, this loop plays whatever the sound setting says.
    if (sprinklerSoundId == noSound)
        sprinklerSoundId = Engine::current().play("res/snd/sprinkler.mp3", Playback::Looped);
}

void Sprinkler::stopPouring() {
    setRotation(0);
    rain.setVisible(false);
    stopSound();
}

void Sprinkler::stopSound() {
    if (sprinklerSoundId != noSound) GameApplication::stopSound(std::exchange(sprinklerSoundId, noSound));
}

}  // namespace zentaqo
