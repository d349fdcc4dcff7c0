/*
 * Decodes requested pictures ahead of use and announces them one at a time, in queue order.
 * `request` files a job in `undelivered`, `startFirst` shares it with the worker through
 * `waiting`, and `deliverOne` calls back once the front job is decoded. Only `waiting` is shared
 * under the mutex; a job's picture is guarded by its once flag.
 */
#include "engine/picture_loader.h"

#include <algorithm>
#include <utility>

#include "engine/services.h"

namespace zentaqo {

PictureLoader::PictureLoader(const Media& media)
    : media(media), worker([this](const std::stop_token& stop) { work(stop); }) {}

void PictureLoader::request(std::filesystem::path file, std::function<void()> whenDecoded) {
    auto job = std::make_shared<Job>();
    job->file = std::move(file);
    job->whenDecoded = std::move(whenDecoded);
    std::error_code error;
    // A file whose size cannot be read counts as 0 bytes and queues behind the larger ones.
    if (const auto bytes = file_size(job->file, error); !error) job->fileSize = bytes;
    // Started jobs keep their places at the front. With 9 started and 5 and 3 waiting, a 7 goes
    // between 9 and 5; equal sizes keep the order of their requests.
    const auto place = std::ranges::find_if(
        undelivered, [&](const auto& other) { return !other->started && other->fileSize < job->fileSize; });
    undelivered.insert(place, std::move(job));
}

void PictureLoader::startFirst(std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, undelivered.size()); ++i) {
        if (std::exchange(undelivered[i]->started, true)) continue;
        const std::lock_guard lock(mutex);
        waiting.push_back(undelivered[i]);
        wake.notify_one();
    }
}

std::optional<PreparedImage> PictureLoader::take(const std::filesystem::path& file) {
    for (const auto& job : undelivered) {
        // A taken job has lost its picture, so a further `take` looks for another request of the
        // same file or decodes it again.
        if (job->taken || job->file.native() != file.native()) continue;
        complete(*job);
        job->taken = true;
        return std::move(job->picture);
    }
    return media.preparePicture(file);
}

// The worker keeps only a little ahead, so that few pictures lie about twice, decoded and uploaded.
void PictureLoader::deliverOne() {
    if (!undelivered.empty() && undelivered.front()->decoded) {
        // The job must still be in the queue during the call, or `take` would not find it and
        // would decode the file a second time.
        undelivered.front()->whenDecoded();
        undelivered.pop_front();
    }
    startFirst(2);
}

// From the back, while the worker comes from the front.
void PictureLoader::finishAll() {
    startFirst(undelivered.size());
    for (auto job = undelivered.rbegin(); job != undelivered.rend(); ++job) complete(**job);
}

// Whichever thread needs the picture first decodes it; the other waits.
void PictureLoader::complete(Job& job) const {
    std::call_once(job.once, [&] {
        job.picture = media.preparePicture(job.file);
        // Set after the picture is stored, so a job seen as decoded has its result, even if that
        // is empty.
        job.decoded = true;
    });
}

void PictureLoader::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
        const auto job = std::move(waiting.front());
        waiting.pop_front();
        // Decoding is slow; holding the lock meanwhile would stall the main thread in
        // `startFirst`.
        lock.unlock();
        complete(*job);
    }
}

}  // namespace zentaqo
