/*
 * Plays one seeded monkey sitting for each parameter and checks that it reached its games and
 * scored.
 */
#include <gmock/gmock.h>

#include "autoplay/monkey_command.h"
#include "autoplay/play.h"

namespace zentaqo {
namespace {

class MonkeySitting : public testing::TestWithParam<int> {};

TEST_P(MonkeySitting, LeavesEveryGameFitToBeWon) {
    MonkeyTally tally;
    PictureStore pictures;
    EXPECT_EQ(monkeySitting(GetParam(), tally, pictures), "")
        << "autoplay monkey --minutes 0 --seed " << GetParam();

    int counted = 0;
    // Each seed takes every `sittingsPerRound`-th game from its own start, so together the seeds
    // cover each game once.
    for (int number = 1 + GetParam(); number <= gameCount; number += sittingsPerRound) {
        EXPECT_GT(tally.screens[gameScreen(number)].bursts, 0) << "game " << number;
        counted += tally.screens[gameScreen(number)].counted;
    }
    // Summed over the sitting, because a single game may go without a hit.
    EXPECT_GT(counted, 0) << "the monkey hits nothing";
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeySitting, testing::Range(0, sittingsPerRound),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zentaqo
