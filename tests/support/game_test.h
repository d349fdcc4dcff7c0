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

    /// The numbers spoken since the play started.
    std::vector<int> counted() const { return room.spokenNumbers(); }
    int heard(const std::string& sound) const { return room.audio.timesPlayed(sound); }

    Playroom room;
    Child child{room};
};

}  // namespace zentaqo
