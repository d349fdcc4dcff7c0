/*
 * Opens a media file with FFmpeg and hands out the frames of the first video stream whose decoder
 * opens. next asks the codec for a frame and calls feed whenever the codec wants more input.
 * Without such a stream next returns nothing, and secondsOf must not be called.
 */
#include "platform/video/stream_decoder.h"

namespace zentaqo {

StreamDecoder::StreamDecoder(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the path from being read as a protocol.
    if (avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr) < 0) return;
    container.reset(opened);

    for (unsigned index = 0; index < container->nb_streams && !stream; ++index) {
        const AVCodecParameters* parameters = container->streams[index]->codecpar;
        const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
        if (parameters->codec_type != AVMEDIA_TYPE_VIDEO || !decoder) continue;
        codec.reset(avcodec_alloc_context3(decoder));
        if (avcodec_parameters_to_context(codec.get(), parameters) >= 0 &&
            avcodec_open2(codec.get(), decoder, nullptr) >= 0) {
            stream = container->streams[index];
        }
    }
}

StreamDecoder::Frame StreamDecoder::next() {
    if (!stream) return nullptr;
    Frame frame(av_frame_alloc());
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) feed();
    return result < 0 ? nullptr : std::move(frame);
}

double StreamDecoder::secondsOf(const AVFrame& frame) const {
    // A timestamp of 1500 with a time base of 1/1000 is 1.5 seconds.
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream->time_base);
}

// Gives the codec the stream's next packet, or else tells it that no more will come.
void StreamDecoder::feed() {
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (av_read_frame(container.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream->index) {
            if (avcodec_send_packet(codec.get(), packet.get()) >= 0) return;
            break;
        }
        // The packet is used again, so another stream's data has to be let go first.
        av_packet_unref(packet.get());
    }
    // After this the codec gives out the frames it still holds and then reports the end, which
    // stops the loop in next.
    avcodec_send_packet(codec.get(), nullptr);
}

}  // namespace zentaqo
