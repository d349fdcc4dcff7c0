// The watering can of game 2, with its rain and the sound of it.
#pragma once

#include "engine/particles.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace zentaqo {

class Sprinkler : public Sprite {
public:
    static constexpr char folder[] = "res/game/flower/";
    static constexpr int rainTag = 1;

    enum class Towards { Left, Right };

    /// One of the four designs, upright and dry.
    Sprinkler();
    ~Sprinkler() override;

    void pour(Towards side);
    /// Upright again, still facing the way it last poured.
    void stopPouring();

private:
    void stopSound();

    ParticleSystem& rain;
    SoundId sprinklerSoundId = noSound;
};

}  // namespace zentaqo
