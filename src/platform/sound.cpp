/*
 * Decodes a sound file with mpg123 and brings it to the mixer's rate with SDL. decodeSound opens
 * the file as mono 16-bit, readAll collects the samples and atMixersRate converts them; a failure
 * to open or convert gives an empty result.
 */
#include "platform/sound.h"

#include <SDL_audio.h>
#include <mpg123.h>

#include <array>

#include "platform/owned.h"

namespace zentaqo {
namespace {

constexpr std::size_t sampleBytes = sizeof(Samples::value_type);

Samples readAll(mpg123_handle& decoder) {
    Samples samples;
    std::array<std::int16_t, 4096> block{};
    for (int result = MPG123_OK; result == MPG123_OK;) {
        std::size_t bytes = 0;
        // The first result other than MPG123_OK ends the loop, be it the end or an error; samples
        // that came with it are still added.
        result = mpg123_read(&decoder, block.data(), sizeof block, &bytes);
        samples.insert(samples.end(), block.data(), block.data() + bytes / sampleBytes);
    }
    return samples;
}

Samples atMixersRate(Samples samples, int rate) {
    SDL_AudioCVT converter;
    if (samples.empty() ||
        SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, 1, samplesPerSecond) < 0) {
        return {};
    }
    // len is the input in bytes, and len_mult the room needed to convert it. 1000 samples at 22050
    // Hz are 2000 bytes and become about 4000, so len_cvt leaves some 2000 samples.
    converter.len = static_cast<int>(samples.size() * sampleBytes);
    samples.resize(samples.size() * converter.len_mult);  // it works in place
    converter.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&converter) < 0) return {};
    samples.resize(converter.len_cvt / sampleBytes);
    samples.shrink_to_fit();
    return samples;
}

}  // namespace

Samples decodeSound(const std::filesystem::path& file) {
    const Owned<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
    long rate = 0;
    const bool opened =
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
        mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_MONO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
        mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) == MPG123_OK;
    return opened ? atMixersRate(readAll(*decoder), static_cast<int>(rate)) : Samples();
}

}  // namespace zentaqo
