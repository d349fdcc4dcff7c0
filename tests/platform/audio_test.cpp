#include <gmock/gmock.h>

#include <thread>

#include "platform/media_folder.h"
#include "platform/sdl_audio.h"

namespace zentaqo {
namespace {

using testing::ElementsAre;

std::shared_future<Samples> decoded(Samples samples) {
    std::promise<Samples> promise;
    promise.set_value(std::move(samples));
    return promise.get_future();
}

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
    EXPECT_THAT(listen(mixer, 4), ElementsAre(101, 202, 3, 1));

    mixer.start(decoded({10}), Playback::Looped);
    mixer.stop(once);
    EXPECT_THAT(listen(mixer, 2), ElementsAre(12, 13)) << "an old id stops no newer sound";
    mixer.stop(loop);
    EXPECT_THAT(listen(mixer, 1), ElementsAre(10));
    mixer.stopAll();
    EXPECT_THAT(listen(mixer, 1), ElementsAre(0));
}

TEST(Mixer, PlaysThirtyTwoAtATimeWithoutWrappingAround) {
    Mixer mixer;
    const auto sound = decoded({1, 30000, -30000});
    for (int i = 0; i < 32; ++i) mixer.start(sound, Playback::Once);
    EXPECT_EQ(mixer.start(sound, Playback::Once), noSound);
    EXPECT_THAT(listen(mixer, 3), ElementsAre(32, INT16_MAX, INT16_MIN));
    EXPECT_NE(mixer.start(sound, Playback::Once), noSound);
}

TEST(Mixer, ASoundThatIsDecodedLateIsHeardFromItsStart) {
    Mixer mixer;
    std::promise<Samples> late;
    mixer.start(late.get_future(), Playback::Once);
    EXPECT_THAT(listen(mixer, 2), ElementsAre(0, 0));
    late.set_value({7, 8});
    EXPECT_THAT(listen(mixer, 2), ElementsAre(7, 8));
}

TEST(Sound, AnMp3KeepsItsLengthPitchAndLoudnessAtAnyRate) {
    const MediaFolder folder;
    for (const std::string rate : {"44100", "22050"}) {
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
    EXPECT_LT(decodeSound(folder.write("cut.mp3", whole.substr(0, whole.size() / 2))).size(), 30000u);
}

TEST(SdlAudio, WhatIsPlayedReachesTheSoundCard) {
    const MediaFolder folder;
    const auto tone = folder.record("tone.mp3", "sine=d=0.1");
    const Samples samples = decodeSound(tone);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.path / "card.raw").c_str(), 1);

    SdlAudio audio;
    audio.preload(folder.path / "absent.mp3");
    audio.play(folder.write("text.mp3", "not a sound"), Playback::Looped);
    ASSERT_NE(audio.play(tone, Playback::Once), noSound);
    const auto wasHeard = [&] { return folder.read("card.raw").find(bytes) != std::string::npos; };
    for (int tries = 0; tries < 600 && !wasHeard(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(wasHeard());
}

TEST(SdlAudio, IsSilentWithoutASoundCard) {
    const MediaFolder folder;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio audio;
    EXPECT_EQ(audio.play(folder.record("tone.mp3", "sine=d=0.1"), Playback::Once), noSound);
    audio.stopAll();
}

}  // namespace
}  // namespace zentaqo
