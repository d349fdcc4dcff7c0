// Adds up the sounds that are playing. `mix` may run on another thread than the rest.
#pragma once

#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/services.h"
#include "platform/sound.h"

namespace zentaqo {

class Mixer {
public:
    static constexpr std::size_t maxVoices = 32;

    /// A sound that is still being decoded starts when it is ready. `noSound` when all voices are busy.
    SoundId start(std::shared_future<Samples> sound, Playback playback);
    void stop(SoundId id);
    void stopAll();

    /// Fills `out` with what is to be heard next.
    void mix(std::span<std::int16_t> out);

private:
    struct Voice {
        SoundId id;
        std::shared_future<Samples> sound;
        Playback playback;
        std::size_t position = 0;
        bool ended = false;

        void addTo(std::span<int> sums);
    };

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<int> sums;
    SoundId nextId = 0;
};

}  // namespace zentaqo
