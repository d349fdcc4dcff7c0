// Plays sound files through the sound card; without one, it is silent. No call waits for a decoder.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "platform/mixer.h"

namespace zentaqo {

class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void preload(const std::filesystem::path& file) override;
    SoundId play(const std::filesystem::path& file, Playback playback) override;
    void stop(SoundId id) override { mixer.stop(id); }
    void stopAll() override { mixer.stopAll(); }

private:
    struct Job {
        std::filesystem::path file;
        std::promise<Samples> decoded;
    };

    void moveToFrontOfQueue(const std::filesystem::path& file);
    void decodeQueued(const std::stop_token& stop);

    Mixer mixer;
    bool driverStarted = false;
    std::uint32_t device = 0;  ///< 0 without a sound card
    std::map<std::filesystem::path, std::shared_future<Samples>> sounds;

    std::mutex queueMutex;
    std::condition_variable_any queueGrew;
    std::deque<Job> queue;
    std::jthread decoder;
};

}  // namespace zentaqo
