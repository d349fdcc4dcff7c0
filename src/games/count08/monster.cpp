/*
 * Plays a monster's looping idle animation and, whenever a pass of that loop completes, may slip
 * in a short fidget that leads back to it. The mouth is worked out afresh on each call, so it
 * follows the monster's position and scale.
 */
#include "games/count08/monster.h"

#include <array>

#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

/// In each skeleton's own units.
constexpr std::array<Vec2, Monster::types> mouthPos{{{0, 165}, {0, 230}, {0, 185}}};

}  // namespace

std::string Monster::filePrefix(int monsterType) {
    if (monsterType == anyType) return "res/game/eat/monster_";
    return concat("res/game/eat/monster_", monsterType);
}

Monster::Monster(int monsterType)
    : SkeletonNode(filePrefix(monsterType) + ".skel"), monsterType(monsterType) {
    loop("Idle");
    setCompletionListener([this](const std::string& completed, bool looping) {
        if (looping && completed == "Idle") fidget();
    });
}

Rect Monster::mouth() const {
    const float side = 0.4f * getRealBoundingBox().width;
    // `at` throws for a type outside 0 to 2, which includes anyType.
    const Vec2 centre = position() + mouthPos.at(monsterType) * scale();
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

void Monster::fidget() {
    if (oneIn(8)) {
        playOnce("Idle_EB").thenLoop("Idle");
    } else if (oneIn(8)) {
        // Drawn only if the first draw fails.
        playOnce("Idle_eat_step_1").then("Idle_eat_step_2").then("Idle_eat_step_2");
        then("Idle_eat_step_3").thenLoop("Idle");
    }
}

}  // namespace zentaqo
