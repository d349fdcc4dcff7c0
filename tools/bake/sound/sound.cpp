/*
 * Measures and scales a sound, and encodes it as a one-channel MP3 with LAME. Each call to
 * encodeMp3 has its own encoder, so only the set-up needs a lock.
 */
#include "bake/sound/sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace zentaqo::bake {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder(int rate) {
    static std::mutex mutex;  // setting one up fills tables that all encoders share
    const std::lock_guard lock(mutex);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    // Equal rates in and out keep LAME from resampling.
    lame_set_in_samplerate(encoder.get(), rate);
    lame_set_out_samplerate(encoder.get(), rate);
    lame_set_brate(encoder.get(), 96);
    if (lame_init_params(encoder.get()) < 0) fail("MP3 cannot hold {} samples a second", rate);
    return encoder;
}

}  // namespace

double Sound::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// Gives the mean power of the loudest 0.2 s, in decibels. A shorter sound is still divided by the
// whole window: a steady 0.5 reads about -6, but -9 if it lasts only 0.1 s.
double Sound::loudness() const {
    const size_t window = samplesIn(0.2);
    double energy = 0;
    // Above 0, so that silence has a logarithm.
    double highest = 1e-12;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, which saves adding it all up again.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return 10 * std::log10(highest / static_cast<double>(window));
}

void Sound::amplify(double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

// Gives a factor for amplify: 20 becomes 10, and -20 becomes 0.1.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

std::string encodeMp3(const Sound& sound) {
    const Encoder encoder = openEncoder(sound.rate);
    const int count = static_cast<int>(sound.samples.size());
    const int room = 2 * count + 16384;
    std::vector<unsigned char> mp3(room);
    int size =
        lame_encode_buffer_ieee_float(encoder.get(), sound.samples.data(), nullptr, count, mp3.data(), room);
    // Must come before size serves as an index.
    if (size < 0) fail("the MP3 encoder failed");
    // Fetches the last frames, which the encoder still holds.
    size += lame_encode_flush(encoder.get(), &mp3[size], room - size);
    lame_get_lametag_frame(encoder.get(), mp3.data(), size);  // the first frame was left blank for it
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace zentaqo::bake
