// The timed actions. They compose, and a timeline reads in the order it happens:
//
//     bee.run(sequence(delay(0.5f), easeBackOut(moveTo(1, flower)), [this] { eat(); }));
//
// To do two things at once, run two actions. An action reads the node's state when its turn comes.
#pragma once

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace zentaqo {

/// An action that changes a node steadily.
struct Tween {
    using Apply = std::function<void(float progress)>;

    float seconds = 0;
    std::function<Apply(Node&)> begin;

    operator Action() const;
};

Tween delay(float seconds);

// Moves, jumps and curves on one node add up.
Tween moveBy(float seconds, Vec2 offset);
Tween moveTo(float seconds, Vec2 target);
/// One jump, whose top is `height` above the straight way.
Tween jumpTo(float seconds, Vec2 target, float height);
Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);

Tween rotateBy(float seconds, float degrees);
/// The short way round.
Tween rotateTo(float seconds, float degrees);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, Vec2 scale);

Tween fadeTo(float seconds, float opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);

/// Backs up a little before it starts.
Tween easeBackIn(Tween tween);
/// Overshoots and settles.
Tween easeBackOut(Tween tween);

Action removeSelf();

/// Time that one step leaves over goes to the next, so a timeline keeps its length at any frame rate.
Action sequenceOf(std::vector<Action> steps);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <class... Steps>
Action sequence(Steps... steps) {
    return sequenceOf({Action(std::move(steps))...});
}

template <class... Steps>
Action after(float seconds, Steps... steps) {
    return sequence(delay(seconds), std::move(steps)...);
}

}  // namespace zentaqo
