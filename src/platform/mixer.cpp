/*
 * Keeps a list of voices behind a mutex: starting adds one, stopping only begins its fade, and mix
 * advances them all and drops those that have ended. The voices are summed as int, so that loud
 * moments do not overflow, and then scaled by a gain that carries over from one mix to the next.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace zentaqo {

SoundId Mixer::start(std::shared_future<Samples> sound, Playback playback) {
    const std::scoped_lock lock(mutex);
    if (voices.size() == maxVoices) return noSound;
    voices.push_back({nextId, std::move(sound), playback});
    return nextId++;
}

void Mixer::stop(SoundId id) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) {
        if (voice.id == id) voice.fadeOut();
    }
}

void Mixer::stopAll() {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) voice.fadeOut();
}

void Mixer::mix(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex);
    sums.assign(out.size(), 0);
    for (Voice& voice : voices) voice.addTo(sums);
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });

    // The gain that each sample allows, then no steeper a fall towards it than over the attack, and no
    // faster a rise after it than over the release. The attack looks ahead only as far as this mix goes.
    constexpr float attack = 500.F / samplesPerSecond;
    // At these steps a full change of gain takes 2 ms on the way down and 100 ms on the way up.
    constexpr float release = 10.F / samplesPerSecond;
    gains.resize(out.size());
    std::ranges::transform(sums, gains.begin(), [](int sum) {
        // Two voices at 32767 add up to 65534, which allows a gain of 29490 / 65534, or 0.45.
        return std::abs(sum) > ceiling ? static_cast<float>(ceiling) / static_cast<float>(std::abs(sum))
                                       : 1.F;
    });
    // Going backwards lets a loud sample lower the ones before it. An empty or one-sample mix
    // skips the loop.
    for (std::size_t i = gains.size(); i-- > 1;) gains[i - 1] = std::min(gains[i - 1], gains[i] + attack);
    for (std::size_t i = 0; i < out.size(); ++i) {
        gain = std::min(gains[i], gain + release);
        const long level = std::lround(static_cast<float>(sums[i]) * gain);
        out[i] = static_cast<std::int16_t>(std::clamp<long>(level, -ceiling, ceiling));
    }
}

void Mixer::Voice::fadeOut() {
    // A second stop must not start the fade again from full volume.
    if (stopping) return;
    stopping = true;
    fadeLeft = fadeSamples;
}

void Mixer::Voice::addTo(std::span<int> sums) {
    // Only polls, so that mix does not wait for decoding. A voice stopped before its sound is
    // ready ends unheard.
    if (sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ended = stopping;
        return;
    }
    const Samples& samples = sound.get();
    ended = samples.empty();
    for (std::size_t i = 0; i < sums.size() && !ended; ++i) {
        if (stopping) {
            // The first faded sample still has full weight, and the last has 1 / fadeSamples of
            // it.
            sums[i] += static_cast<int>(samples[position] * static_cast<int>(fadeLeft) /
                                        static_cast<int>(fadeSamples));
            ended = --fadeLeft == 0;
        } else {
            sums[i] += samples[position];
        }
        if (++position < samples.size()) continue;
        position = 0;
        // A repeating voice goes on from its first sample within the same mix, unless its fade has
        // just run out.
        ended = ended || playback == Playback::Once;
    }
}

}  // namespace zentaqo
