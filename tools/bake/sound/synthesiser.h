// The few instruments that every sound effect is made of.
#pragma once

#include "bake/sound/sound.h"

namespace zentaqo::bake {

struct Note {
    std::string instrument;       // tone, wood, bell, reed, noise or crackle
    std::string shape;            // hit, swell or hold
    std::vector<double> pitches;  // in hertz; it glides through them
    double start = 0;
    double seconds = 0;
    double gain = 1;
    double tremolo = 0;  // beats of loudness a second
    double vibrato = 0;  // wavers of pitch a second
};

// Adds the note to the sound, which grows to hold it. The same note always sounds the same.
void play(const Note& note, Sound& sound);

}  // namespace zentaqo::bake
