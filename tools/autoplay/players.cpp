/*
 * Looks up the player of a game in a table whose index is the game's number, with the template at
 * 0.
 */
#include "autoplay/players.h"

#include <array>

#include "app/routes.h"

namespace zentaqo {

Player playerOf(int number) {
    static constexpr std::array<Player, gameCount + 1> players{
        playTemplate, playCount1,  playCount2,  playCount3,  playCount4,  playCount5,  playCount6,
        playCount7,   playCount8,  playCount9,  playCount10, playCount11, playCount12, playCount13,
        playCount14,  playCount15, playCount16, playCount17, playCount18, playCount19, playCount20,
    };
    // at() throws for a number outside the table.
    return players.at(number);
}

void playTemplate(Child& child) {
    child.tap(child.view().at(0.5f, 0.5f));
}

}  // namespace zentaqo
