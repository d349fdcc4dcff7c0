/*
 * Opens a mono 16-bit output fed by a mixer, while a thread of its own decodes sound files one at
 * a time. preload queues a file and keeps a shared future of its samples; play also moves the job
 * to the front and hands the future to the mixer. The decoding thread shares only the queue,
 * guarded by queueMutex, and never touches the map of futures.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/muted_stderr.h"

namespace zentaqo {
namespace {

constexpr Uint16 samplesPerBuffer = 1024;  // 23 ms

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

}  // namespace

SdlAudio::SdlAudio() {
    const MutedStderr muted;
    driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driverStarted) return;
    const SDL_AudioSpec format{.freq = samplesPerSecond,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = samplesPerBuffer,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) return;
    SDL_PauseAudioDevice(device, 0);
    decoder = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
}

SdlAudio::~SdlAudio() {
    // Closing the device ends the calls to fillBuffer, which must not outlive the mixer they use.
    if (device != 0) SDL_CloseAudioDevice(device);
    if (driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::preload(const std::filesystem::path& file) {
    if (device == 0 || sounds.contains(file)) return;
    const std::scoped_lock lock(queueMutex);
    queue.push_back({file});
    // The future is taken under the lock, before the decoding thread can move the job away.
    sounds[file] = queue.back().decoded.get_future();
    queueGrew.notify_one();
}

SoundId SdlAudio::play(const std::filesystem::path& file, Playback playback) {
    if (device == 0) return noSound;
    preload(file);
    moveToFrontOfQueue(file);
    return mixer.start(sounds.at(file), playback);
}

void SdlAudio::moveToFrontOfQueue(const std::filesystem::path& file) {
    const std::scoped_lock lock(queueMutex);
    const auto job = std::ranges::find(queue, file, &Job::file);
    // With A, B, C queued, asking for C gives C, A, B. A file already taken for decoding is not
    // found, and nothing moves.
    if (job != queue.end()) std::rotate(queue.begin(), job, job + 1);
}

void SdlAudio::decodeQueued(const std::stop_token& stop) {
    std::unique_lock lock(queueMutex);
    // After a stop the wait still answers true while jobs are queued; the second test leaves those
    // undecoded.
    while (queueGrew.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job.decoded.set_value(decodeSound(job.file));
        lock.lock();
    }
}

}  // namespace zentaqo
