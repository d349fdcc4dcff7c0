// The real decoders, with a note of each picture that the main thread had to decode itself.
#pragma once

#include <thread>
#include <vector>

#include "autoplay/picture_store.h"
#include "platform/sdl_media.h"

namespace zentaqo {

// Passes decoding, text and video on to the SDL media, and notes each file that decodePicture is
// asked for on the thread that built this object. Prepared pictures come from the store if there
// is one, otherwise from the base class.
class WatchedMedia final : public Media {
public:
    explicit WatchedMedia(PictureStore* store) : store(store) {}

    std::optional<Image> decodePicture(const std::filesystem::path& file) const override {
        if (std::this_thread::get_id() == mainThread) onMainThread.push_back(file);
        return real.decodePicture(file);
    }
    std::optional<PreparedImage> preparePicture(const std::filesystem::path& file) const override {
        // The store gets the real decoder and not this object, so what it decodes through that is
        // not noted.
        return store ? store->prepare(file, real) : Media::preparePicture(file);
    }
    std::optional<Image> renderText(const std::filesystem::path& font, const std::string& text,
                                    const TextStyle& style) override {
        return real.renderText(font, text, style);
    }
    std::unique_ptr<VideoStream> openVideo(const std::filesystem::path& file) override {
        return real.openVideo(file);
    }

    // Only the main thread adds to it, so the workers need no lock. It is mutable because decoding
    // is const.
    mutable std::vector<std::filesystem::path> onMainThread;

private:
    SdlMedia real;
    PictureStore* store;
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace zentaqo
