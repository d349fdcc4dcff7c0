// Adds up the sounds that are playing. `mix` may run on another thread than the rest.
//
// A stopped sound fades out in a few milliseconds, as a cut in the middle of its wave would click. Where
// the sounds add up past full scale, as a handful of balloons popped at once do, the whole mix is turned
// down for a moment in place of clipping: down a little before the loudest sample, and slowly back up.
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
    static constexpr std::size_t fadeSamples = samplesPerSecond / 100;
    /// Nothing that the mix gives is louder.
    static constexpr int ceiling = INT16_MAX * 9 / 10;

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
        std::size_t fadeLeft = 0;  ///< samples; stopped once they have run out
        bool stopping = false;

        void fadeOut();
        void addTo(std::span<int> sums);
    };

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<int> sums;
    std::vector<float> gains;
    float gain = 1;  ///< at the end of the last mix
    SoundId nextId = 0;
};

}  // namespace zentaqo
