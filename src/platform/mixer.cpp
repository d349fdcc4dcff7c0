#include "platform/mixer.h"

#include <algorithm>

namespace zentaqo {

SoundId Mixer::start(std::shared_future<Samples> sound, Playback playback) {
    const std::scoped_lock lock(mutex);
    if (voices.size() == maxVoices) return noSound;
    voices.push_back({nextId, std::move(sound), playback});
    return nextId++;
}

void Mixer::stop(SoundId id) {
    const std::scoped_lock lock(mutex);
    std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::stopAll() {
    const std::scoped_lock lock(mutex);
    voices.clear();
}

void Mixer::mix(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex);
    sums.assign(out.size(), 0);
    for (Voice& voice : voices) voice.addTo(sums);
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
    std::ranges::transform(sums, out.begin(),
                           [](int sum) { return std::clamp<int>(sum, INT16_MIN, INT16_MAX); });
}

void Mixer::Voice::addTo(std::span<int> sums) {
    if (sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const Samples& samples = sound.get();
    ended = samples.empty();
    for (std::size_t i = 0; i < sums.size() && !ended; ++i) {
        sums[i] += samples[position];
        if (++position < samples.size()) continue;
        position = 0;
        ended = playback == Playback::Once;
    }
}

}  // namespace zentaqo
