/*
 * Damages files that a screen really uses, one at a time, and expects the visit to go on without a
 * complaint. Each sample names a screen and some of its files, and every file is tried both
 * missing and cut short. An empty answer from `tryDamage` means that all went well.
 */
#include "autoplay/damage.h"

#include <gmock/gmock.h>

#include "autoplay/picture_store.h"

namespace zentaqo {
namespace {

struct Sample {
    const char* screen;
    std::vector<std::string> files;

    // GoogleTest finds this by its name and prints the screen instead of the struct's raw bytes.
    friend void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.screen; }
};

class DamagedFile : public testing::TestWithParam<Sample> {};

TEST_P(DamagedFile, LeavesTheScreenRunningAndTheWayOutOpen) {
    PictureStore pictures;
    const Visit visit{.screen = GetParam().screen, .pictures = &pictures};
    const auto used = filesUsedIn(visit);
    for (const std::string& file : GetParam().files) {
        // Damage to a file the visit never opens would prove nothing, so its use is checked first.
        EXPECT_TRUE(used.contains(file)) << file;
        EXPECT_EQ(tryDamage(visit, file, Damage::Missing), "") << file;
        EXPECT_EQ(tryDamage(visit, file, Damage::Truncated), "") << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OfEachKind, DamagedFile,
    testing::Values(Sample{"SplashScreen", {"res/abc/nums.png"}},
                    Sample{"MainMenuScene", {"fonts/aachenb.ttf", "res/snd/button.mp3"}},
                    Sample{"CountMenuScene", {"res/abc/nums.plist"}},
                    Sample{"Count2Scene", {"res/game/flower/rain.plist", "res/bg/bg_1.png"}},
                    Sample{"Count10Scene",
                           {"res/game/bear/bear_honey.skel", "res/game/bear/bear_honey.atlas"}}));

}  // namespace
}  // namespace zentaqo
