// Decodes pictures on a worker thread, the largest first: their upload takes long enough to be seen, unless
// it is over before the fade is.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/texture.h"

namespace zentaqo {

class Media;

/// All of its functions are for the main thread.
class PictureLoader {
public:
    explicit PictureLoader(const Media& media);

    /// `whenDecoded` runs inside a later `deliverOne`, and may then `take` the picture without waiting.
    void request(std::filesystem::path file, std::function<void()> whenDecoded);
    /// The picture, from the worker if it has been requested, else decoded here and now.
    std::optional<PreparedImage> take(const std::filesystem::path& file);
    /// Also sets the worker going: nothing is decoded in the background between a request and the next call.
    void deliverOne();
    void finishAll();
    bool isBusy() const { return !undelivered.empty(); }

private:
    struct Job {
        std::filesystem::path file;
        std::uintmax_t fileSize = 0;
        std::function<void()> whenDecoded;
        std::once_flag once;
        std::atomic<bool> decoded = false;
        bool started = false;
        bool taken = false;
        std::optional<PreparedImage> picture;
    };

    void startFirst(std::size_t count);
    void complete(Job& job) const;
    void work(const std::stop_token& stop);

    const Media& media;
    std::deque<std::shared_ptr<Job>> undelivered;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<Job>> waiting;  ///< under `mutex`
    std::jthread worker;                       ///< last, so that it ends first
};

}  // namespace zentaqo
