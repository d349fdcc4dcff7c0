/*
 * Checks sound from the mixer's arithmetic, through the decoding of real files, up to the samples
 * that SDL hands to a sound card. The mixer tests need no device: they start sounds from futures
 * and pull the mixed samples themselves, so each expected value can be worked out by hand. The
 * later tests record small files into a temporary folder, and those for SdlAudio choose SDL's
 * driver through the environment before the audio object is made.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/media_folder.h"
#include "platform/sdl_audio.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

// The future is ready at once and keeps the samples alive after the promise is gone.
std::shared_future<Samples> decoded(Samples samples) {
    std::promise<Samples> promise;
    promise.set_value(std::move(samples));
    return promise.get_future();
}

// Filled with 99 beforehand, so a mixer that left samples unwritten, or added to what was there,
// would be noticed.
Samples listen(Mixer& mixer, std::size_t count) {
    Samples heard(count, 99);
    mixer.mix(heard);
    return heard;
}

TEST(Mixer, AddsSoundsUpUntilTheyEndOrAreStopped) {
    Mixer mixer;
    const SoundId once = mixer.start(decoded({100, 200}), Playback::Once);
    const SoundId loop = mixer.start(decoded({1, 2, 3}), Playback::Looped);
    mixer.start(decoded({}), Playback::Looped);
    // Sample by sample: 100 + 1, 200 + 2, then 3 alone and the loop's 1 again. The empty looped
    // sound adds nothing and must not keep the mixer searching for a sample.
    EXPECT_THAT(listen(mixer, 4), ElementsAre(101, 202, 3, 1));

    mixer.start(decoded({10}), Playback::Looped);
    mixer.stop(once);
    // The loop goes on at its second sample, which gives 10 + 2 and 10 + 3. The first sound has
    // already ended, so its id must not reach the one just started.
    EXPECT_THAT(listen(mixer, 2), ElementsAre(12, 13)) << "an old id stops no newer sound";
    mixer.stop(loop);
    // A stopped sound is still heard while it fades, so the fade is let through before checking
    // that it is gone.
    listen(mixer, Mixer::fadeSamples);
    EXPECT_THAT(listen(mixer, 1), ElementsAre(10));
    mixer.stopAll();
    listen(mixer, Mixer::fadeSamples);
    EXPECT_THAT(listen(mixer, 1), ElementsAre(0));
}

TEST(Mixer, AStoppedSoundFadesOutInPlaceOfBreakingOff) {
    for (const bool all : {false, true}) {
        Mixer mixer;
        // A constant level makes every change in what is heard the work of the fade.
        const SoundId loop = mixer.start(decoded({20000, 20000}), Playback::Looped);
        listen(mixer, 3);
        all ? mixer.stopAll() : mixer.stop(loop);
        const Samples heard = listen(mixer, Mixer::fadeSamples + 2);
        EXPECT_EQ(heard.front(), 20000);
        for (std::size_t i = 1; i < heard.size(); ++i) {
            // The level falls by an even share of 20000 per sample, with 1 allowed for rounding,
            // and never rises on the way.
            EXPECT_LE(heard[i - 1] - heard[i], 20000 / Mixer::fadeSamples + 1) << "at " << i;
            EXPECT_LE(heard[i], heard[i - 1]) << "at " << i;
        }
        EXPECT_EQ(heard.back(), 0);
        mixer.stop(loop);
        EXPECT_THAT(listen(mixer, 1), ElementsAre(0)) << "a second stop does not bring it back";
    }
}

// Three loud sounds at once over a soft one, heard as the sound card asks for them.
TEST(Mixer, SoundsThatAddUpPastFullScaleAreTurnedDownInPlaceOfClipping) {
    Mixer mixer;
    mixer.start(decoded({1000}), Playback::Looped);
    // 500 samples of silence, then 1000 loud ones. Over the soft sound the sum there is 1000 + 3 *
    // 30000 = 91000, far more than 16 bits hold.
    Samples loud(500, 0);
    loud.resize(1500, 30000);
    for (int i = 0; i < 3; ++i) mixer.start(decoded(loud), Playback::Once);
    Samples heard;
    for (int buffer = 0; buffer < 6; ++buffer)
        std::ranges::copy(listen(mixer, 1024), std::back_inserter(heard));

    EXPECT_EQ(std::ranges::max(heard), Mixer::ceiling);
    EXPECT_NEAR(heard[1000], Mixer::ceiling, 1) << "the loud part stays as loud as it may be";
    EXPECT_EQ(heard[400], 1000) << "far from the loud part, nothing is turned down";
    EXPECT_LT(heard[499], 500) << "it is turned down ahead of the loud part";
    const double soft = 1000.0 * Mixer::ceiling / 91000;
    // Turning down may take up to 15 a sample, as it must be finished when the loud part arrives;
    // coming back is held to 1 a sample.
    for (std::size_t i = 1; i < 500; ++i) EXPECT_LE(heard[i - 1] - heard[i], 15) << "at " << i;
    EXPECT_NEAR(heard[1500], soft, 2) << "once the loud part ends, it comes back up slowly";
    for (std::size_t i = 1501; i < heard.size(); ++i) EXPECT_LE(heard[i] - heard[i - 1], 1) << "at " << i;
    EXPECT_EQ(heard.back(), 1000);
}

TEST(Mixer, PlaysThirtyTwoAtATimeWithoutWrappingAround) {
    Mixer mixer;
    const auto sound = decoded({1, 30000, -30000});
    for (int i = 0; i < 32; ++i) mixer.start(sound, Playback::Once);
    EXPECT_EQ(mixer.start(sound, Playback::Once), noSound);
    // 32 sounds add up to 960000 at the second sample. The first is turned down ahead of it, which
    // is why 32 ones are heard as 1.
    EXPECT_THAT(listen(mixer, 3), ElementsAre(1, Mixer::ceiling, -Mixer::ceiling));
    EXPECT_NE(mixer.start(sound, Playback::Once), noSound);
}

TEST(Mixer, ASoundThatIsDecodedLateIsHeardFromItsStart) {
    Mixer mixer;
    std::promise<Samples> late;
    mixer.start(late.get_future(), Playback::Once);
    // Waiting gives silence and does not use up the sound, so its first sample is still to come.
    EXPECT_THAT(listen(mixer, 2), ElementsAre(0, 0));
    late.set_value({7, 8});
    EXPECT_THAT(listen(mixer, 2), ElementsAre(7, 8));
}

TEST(Sound, AnMp3KeepsItsLengthPitchAndLoudnessAtAnyRate) {
    const MediaFolder folder;
    for (const std::string rate : {"44100", "22050"}) {
        // sin(880 * PI * t) is 440 waves a second, and half of full scale peaks near 16384. Waves
        // are counted where they rise through 8000, so small ripples around zero do not count.
        const Samples samples =
            decodeSound(folder.record(rate + ".mp3", "aevalsrc=sin(880*PI*t)/2:d=1:s=" + rate));
        ASSERT_NEAR(samples.size(), samplesPerSecond, 10) << "padding would be a gap in every loop";
        int waves = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 8000 && samples[i] >= 8000;
        EXPECT_NEAR(waves, 440, 1);
        EXPECT_NEAR(std::ranges::max(samples), 16384, 1500);
    }
}

TEST(Sound, ADamagedFileIsSilence) {
    const MediaFolder folder;
    EXPECT_THAT(decodeSound(folder.path / "absent.mp3"), testing::IsEmpty());
    EXPECT_THAT(decodeSound(folder.write("text.mp3", "not a sound")), testing::IsEmpty());
    folder.record("whole.mp3", "sine=d=1");
    const std::string whole = folder.read("whole.mp3");
    // One second cut in half must give clearly less than a second, not a full length filled up
    // with silence.
    EXPECT_LT(decodeSound(folder.write("cut.mp3", whole.substr(0, whole.size() / 2))).size(), 30000u);
}

TEST(SdlAudio, WhatIsPlayedReachesTheSoundCard) {
    const MediaFolder folder;
    const auto tone = folder.record("tone.mp3", "sine=d=0.1");
    const Samples samples = decodeSound(tone);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    // SDL's disk driver writes the samples to a file in place of a device. Both variables are read
    // when the audio is opened, so they are set first.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.path / "card.raw").c_str(), 1);

    SdlAudio audio;
    audio.preload(folder.path / "absent.mp3");
    audio.play(folder.write("text.mp3", "not a sound"), Playback::Looped);
    ASSERT_NE(audio.play(tone, Playback::Once), noSound);
    // Looks for the tone's exact bytes, two per sample. This works only if the damaged looped
    // sound started before it adds nothing to the mix.
    const auto wasHeard = [&] { return folder.read("card.raw").find(bytes) != std::string::npos; };
    // Playback runs on its own time, so the file is looked at again for up to 30 seconds.
    for (int tries = 0; tries < 600 && !wasHeard(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(wasHeard());
}

TEST(SdlAudio, IsSilentWithoutASoundCard) {
    const MediaFolder folder;
    // No driver has this name, so no sound card can be opened. Playing then gives noSound, and
    // stopping must still be possible.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio audio;
    EXPECT_EQ(audio.play(folder.record("tone.mp3", "sine=d=0.1"), Playback::Once), noSound);
    audio.stopAll();
}

}  // namespace
}  // namespace zentaqo
