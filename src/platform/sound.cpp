#include "platform/sound.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "platform/stream_decoder.h"

namespace zentaqo {

Samples decodeSound(const std::filesystem::path& file) {
    StreamDecoder decoder(file, AVMEDIA_TYPE_AUDIO);
    const Owned<SwrContext, swr_free> converter(swr_alloc());
    Samples samples;
    const auto convert = [&](const AVFrame* frame) {
        const StreamDecoder::Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, 1);
        converted->sample_rate = samplesPerSecond;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(converter.get(), converted.get(), frame) < 0) return;
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples);
    };
    while (const StreamDecoder::Frame frame = decoder.next()) convert(frame.get());
    if (!samples.empty()) convert(nullptr);  // what the converter has held back
    samples.shrink_to_fit();
    return samples;
}

}  // namespace zentaqo
