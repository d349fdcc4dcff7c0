// Measures the game's baked sounds, as the game's own decoder reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/command.h"
#include "bake/sound/sound.h"
#include "bake/workshop.h"
#include "platform/sound.h"

namespace zentaqo::bake {
namespace {

const Path assets = ZENTAQO_ASSETS;
const Path loopingSound = "res/snd/sprinkler.mp3";

// Scales the 16-bit samples to about -1 to 1, the range in which the tests give their limits.
Sound decode(const Path& file) {
    const Samples samples = decodeSound(file);
    Sound sound{samplesPerSecond, {samples.begin(), samples.end()}};
    sound.amplify(1.0 / INT16_MAX);
    return sound;
}

// The keys are paths relative to the assets, such as res/snd/lang/en/1.mp3, so maps of different
// folders can be compared by key. A folder that doesn't exist throws.
std::map<Path, Sound> soundsUnder(const Path& folder) {
    std::map<Path, Sound> sounds;
    for (const Path& file : std::filesystem::recursive_directory_iterator(assets / folder)) {
        if (file.extension() == ".mp3") sounds[file.lexically_relative(assets)] = decode(file);
    }
    return sounds;
}

// Indices past the end wrap round to the start, as in a looping player, so a range may lie across
// the seam. The sound must not be empty and count must not be 0.
double rms(const Sound& sound, size_t first, size_t count) {
    double energy = 0;
    for (size_t i = first; i < first + count; ++i)
        energy += std::pow(sound.samples[i % sound.samples.size()], 2);
    return std::sqrt(energy / static_cast<double>(count));
}

TEST(BakedSounds, NoneClipsOrStartsOrEndsWithAClick) {
    for (const auto& [file, sound] : soundsUnder("res")) {
        ASSERT_GT(sound.peak(), 0.05) << file;
        EXPECT_LT(sound.peak(), 0.95) << file;
        EXPECT_LT(std::abs(sound.samples.front()), 0.02) << file;
        EXPECT_LT(std::abs(sound.samples.back()), 0.02) << file;
    }
}

TEST(BakedSounds, EveryNumberIsShortPromptAndAtOneLevel) {
    const std::map<Path, Sound> voices = soundsUnder("res/snd/lang");
    EXPECT_EQ(voices.size(), 12 * 20);
    // One English word sets the level for all languages.
    const double level = voices.at("res/snd/lang/en/1.mp3").loudness();
    for (const auto& [file, voice] : voices) {
        // If nothing rises above 0.01, the onset is the end of the sound, and the length can't
        // then pass both the 0.06 and the 0.15 second limits.
        const auto onset =
            std::ranges::find_if(voice.samples, [](float sample) { return std::abs(sample) > 0.01; });
        EXPECT_LT(onset - voice.samples.begin(), voice.samplesIn(0.06)) << file;
        EXPECT_LT(voice.samples.size(), voice.samplesIn(1.5)) << file;
        EXPECT_GT(voice.samples.size(), voice.samplesIn(0.15)) << file;
        EXPECT_NEAR(voice.loudness(), level, 1) << file;
    }
}

TEST(BakedSounds, TheVoiceIsLouderThanEveryEffect) {
    const std::map<Path, Sound> voices = soundsUnder("res/snd/lang");
    // Starting from 0 relies on the voices' loudness being negative.
    double softestVoice = 0;
    for (const auto& [file, voice] : voices) softestVoice = std::min(softestVoice, voice.loudness());
    for (const auto& [file, sound] : soundsUnder("res")) {
        if (voices.contains(file)) continue;
        // With the softest voice at -20, say, effects must lie between -38 and -24.
        EXPECT_LT(sound.loudness(), softestVoice - 4) << file;
        EXPECT_GT(sound.loudness(), softestVoice - 18) << file;
    }
}

TEST(BakedSounds, TheSprinklerLoopsWithoutAGap) {
    const Sound sound = decode(assets / loopingSound);
    const double usual = rms(sound, 0, sound.samples.size());
    const size_t window = sound.samplesIn(0.005);
    // Twenty windows of 5 ms, ten before the seam and ten after it, which rms reads from the start
    // of the sound. A silent gap would fall below the 0.4 of the usual level allowed here. The
    // sound must be longer than ten windows, or the unsigned subtraction wraps.
    for (size_t first = sound.samples.size() - 10 * window; first < sound.samples.size() + 10 * window;
         first += window) {
        EXPECT_NEAR(rms(sound, first, window), usual, usual * 0.6) << "at sample " << first;
    }
}

using Voice = Workshop;

TEST_F(Voice, ARecordingIsTrimmedAndBroughtToTheLevelOfTheSpokenWords) {
    // The second row leaves out empty and still gives 2.mp3, so it takes the pattern from the row
    // above. This call must also come before ffmpeg runs, as it creates the art folder that
    // hum.wav goes into.
    write("xx.voices", "out | speaker | words\n{}.mp3 | en-us | one\n | | hum.wav");
    // Half a second of silence, 0.4 seconds of quiet tone and another second of silence, in
    // stereo. Only the tone may remain.
    runCommand(
        "ffmpeg -v error -f lavfi -i sine=d=0.4:r=48000 -af volume=0.2,adelay=500,apad=pad_dur=1 -ac 2 " +
        shellWord(options.art / "hum.wav"));
    bake();
    const Sound hum = decode(baked("2.mp3"));
    EXPECT_NEAR(hum.samples.size(), hum.samplesIn(0.4), hum.samplesIn(0.03));
    EXPECT_NEAR(hum.loudness(), decode(baked("1.mp3")).loudness(), 1);
}

}  // namespace
}  // namespace zentaqo::bake
