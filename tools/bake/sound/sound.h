// Mono sound in memory, its level, and its MP3 form.
#pragma once

#include "bake/text.h"

namespace zentaqo::bake {

struct Sound {
    int rate = 44100;
    std::vector<float> samples;  // full scale is 1

    size_t samplesIn(double seconds) const { return static_cast<size_t>(seconds * rate); }
    double peak() const;
    // Of the loudest fifth of a second, in decibels below full scale: close to what the ear judges by.
    double loudness() const;
    void amplify(double factor);
};

double fromDecibels(double decibels);

// Tagged with its exact length, so that it starts at once and can loop without a gap.
std::string encodeMp3(const Sound& sound);

}  // namespace zentaqo::bake
