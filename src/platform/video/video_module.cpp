/*
 * Plays a video file as pictures timed by the caller. VideoFile keeps one decoded frame ahead;
 * advance moves the clock, takes the frames that are due and converts the latest to RGBA.
 * zentaqoOpenVideo hands out such a stream, or null when not even a first frame could be decoded.
 */
#include "platform/video/video_module.h"

#include <cstring>
#include <utility>

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/video/stream_decoder.h"

namespace zentaqo {
namespace {

class VideoFile final : public VideoStream {
public:
    // The clock starts at the first frame's own time, so that frame is due at the first advance,
    // even one of 0 seconds.
    explicit VideoFile(const std::filesystem::path& file)
        : decoder(file), upcoming(decoder.next()), clock(upcoming ? decoder.secondsOf(*upcoming) : 0) {}

    bool hasEnded() const { return !upcoming; }

    std::optional<Image> advance(float seconds) override {
        clock += seconds;
        StreamDecoder::Frame due;
        // With frames at 0, 0.04, 0.08 and 0.12 seconds, advancing from 0 by 0.1 takes the first
        // three; only the one at 0.08 is converted, and 0.12 waits in upcoming.
        while (upcoming && decoder.secondsOf(*upcoming) <= clock)
            due = std::exchange(upcoming, decoder.next());
        return due ? toImage(*due) : std::nullopt;
    }

private:
    std::optional<Image> toImage(const AVFrame& frame) {
        const int width = frame.width;
        const int height = frame.height;
        // sws_getCachedContext reuses or frees the context it is given, so ownership is released
        // to it first.
        converter.reset(sws_getCachedContext(converter.release(), width, height,
                                             static_cast<AVPixelFormat>(frame.format), width, height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The converter writes whole vectors past a row's end, so it needs a frame with padded rows.
        const StreamDecoder::Frame rgba(av_frame_alloc());
        if (!converter || sws_scale_frame(converter.get(), rgba.get(), &frame) < 0) return std::nullopt;

        Image image{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
        // Rows of rgba lie linesize bytes apart, which may be more than width * 4, so they are
        // copied one by one.
        for (int row = 0; row < height; ++row) {
            std::memcpy(&image.pixels[row * width], rgba->data[0] + row * rgba->linesize[0],
                        width * sizeof(Color));
        }
        return image;
    }

    StreamDecoder decoder;
    StreamDecoder::Frame upcoming;
    double clock;
    Owned<SwsContext, sws_freeContext> converter;
};

}  // namespace
}  // namespace zentaqo

// The caller owns the stream that is returned.
zentaqo::VideoStream* zentaqoOpenVideo(const char* file) {
    auto video = std::make_unique<zentaqo::VideoFile>(file);
    return video->hasEnded() ? nullptr : video.release();
}
