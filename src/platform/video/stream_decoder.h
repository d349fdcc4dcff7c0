// The decoded frames of a media file's video stream, in playing order.
#pragma once

#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/owned.h"

namespace zentaqo {

class StreamDecoder {
public:
    using Frame = Owned<AVFrame, av_frame_free>;

    explicit StreamDecoder(const std::filesystem::path& file);

    /// Nothing after the last frame. A damaged file ends where the damage begins, a missing one at once.
    Frame next();
    /// When a frame of this stream is due.
    double secondsOf(const AVFrame& frame) const;

private:
    void feed();

    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    const AVStream* stream = nullptr;  ///< none when the file cannot be played
};

}  // namespace zentaqo
