// The fixture of every test that plays the real game: a playroom, and a child in it.
#pragma once

#include <gtest/gtest.h>

#include "autoplay/play.h"
#include "autoplay/players.h"

namespace zentaqo {

class GameTest : public testing::Test {
protected:
    explicit GameTest(const PlayroomOptions& options = {}) : room(options) {}

    /// Goes through the menus and the intro, then waits `seconds` for the field to be laid out.
    void startGame(int number, float seconds = 3) {
        if (!room.engine.scene()) room.launch();
        ASSERT_TRUE(openGame(child, number));
        ASSERT_TRUE(waitForPlay(child));
        room.audio.played.clear();
        child.wait(seconds);
    }

    /// One frame that stalls for a second, as on a busy device, then smooth frames again.
    void stallOneFrame() {
        room.frameSeconds = 1;
        room.step();
        room.frameSeconds = 1 / 60.f;
    }

    /// Waits for the hint, and keeps a finger under the hand for as long as that presses. The finger stays
    /// down.
    void copyTheHand() {
        const auto hand = [&] { return child.sprite("res/menu/hand_1"); };
        ASSERT_TRUE(child.waitUntil([&] { return static_cast<bool>(hand()); }));
        const auto pressing = hand();
        child.press(placeOf(*pressing));
        while (hand()) child.slideTo(placeOf(*pressing), 0);
        child.slideTo(placeOf(*pressing), 0);
    }

    /// The numbers spoken since the play started.
    std::vector<int> counted() const { return room.spokenNumbers(); }
    int heard(const std::string& sound) const { return room.audio.timesPlayed(sound); }

    Playroom room;
    Child child{room};
};

}  // namespace zentaqo
