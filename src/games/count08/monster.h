// The hungry monster of game 8: where its mouth is, and how it begs, chews and passes the time.
#pragma once

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Monster : public SkeletonNode {
public:
    static constexpr int types = 3;
    static constexpr int anyType = -1;
    /// What the names of that monster's files start with; of every monster's, for `anyType`.
    static std::string filePrefix(int monsterType);

    explicit Monster(int monsterType);

    /// The square in which a food counts as fed, in the parent's space.
    Rect mouth() const;

    void openMouth() { playOnce("Idle_eat_step_1").thenLoop("Idle_eat_step_2"); }
    void closeMouth() { loop("Idle"); }
    void eat() { playOnce("Eat").thenLoop("Idle"); }

private:
    void fidget();

    const int monsterType;
};

}  // namespace zentaqo
