/*
 * Turns descriptions of movement into runs that advance frame by frame. A Tween's begin reads the
 * node when its turn comes and returns a function of progress, which TweenRun calls as time
 * passes. SequenceRun chains runs and hands the seconds one step leaves over to the next. Instant
 * steps are tweens of length 0, so they take the same path. What changes during a performance
 * lives in its Run, so one Action can be started many times.
 */
#include "engine/actions.h"

#include <algorithm>

#include "engine/node.h"

namespace zentaqo {
namespace {

/// Frame times are rounded floats; without this a step could come a whole frame late.
constexpr double tolerance = 1e-5;

class TweenRun final : public Action::Run {
public:
    // begin is called here, so the node's state is read when the run is made, not at the first
    // advance. A negative length counts as 0.
    TweenRun(const Tween& tween, Node& node)
        : length(std::max(0.f, tween.seconds)), apply(tween.begin(node)) {}

    std::optional<double> advance(double seconds, const bool& /*stopped*/) override {
        elapsed += seconds;
        // A length of 0 never passes this test, so nothing is divided by it.
        if (elapsed + tolerance < length) {
            apply(static_cast<float>(elapsed / length));
            return std::nullopt;
        }
        apply(1);
        // With 0.53 s elapsed of 0.5 s, the next step gets 0.03 s. A run that ends within the
        // tolerance may be a hair short of its length, which counts as nothing left over.
        return std::max(0.0, elapsed - length);
    }

private:
    double length;
    Tween::Apply apply;
    double elapsed = 0;
};

/// Goes through the steps `rounds` times, or without end.
class SequenceRun final : public Action::Run {
public:
    static constexpr int endless = -1;

    // The initialisers read this->steps because the parameter of the same name has been moved
    // from. Without steps there are no rounds, and advance hands all its time on. An endless run
    // keeps roundsLeft at 1 for good.
    SequenceRun(std::vector<Action> steps, int rounds, Node& node)
        : steps(std::move(steps)),
          endlessly(rounds == endless),
          roundsLeft(this->steps.empty() ? 0
                     : endlessly         ? 1
                                         : rounds),
          node(node) {
        if (roundsLeft > 0) current = this->steps.front().start(node);
    }

    std::optional<double> advance(double seconds, const bool& stopped) override {
        // Seconds left at the end of the last endless round; it starts empty on each call, so only
        // rounds within one frame are compared.
        std::optional<double> atRoundStart;
        while (roundsLeft > 0) {
            // The index is already on the next step, which starts at a later advance; the rest of
            // this frame's time is dropped.
            if (node.isPaused()) return std::nullopt;  // by the step before
            if (!current) current = steps[index].start(node);
            const auto leftOver = current->advance(seconds, stopped);
            // Tested before the index moves on, so a step that stops the run is the last one to be
            // started.
            if (!leftOver || stopped) return std::nullopt;
            seconds = *leftOver;
            current.reset();
            if (++index < steps.size()) continue;

            index = 0;
            if (!endlessly) {
                --roundsLeft;
                continue;
            }
            // Rounds that take no time would never let the frame end.
            if (atRoundStart == seconds) return std::nullopt;
            atRoundStart = seconds;
        }
        return seconds;
    }

private:
    // The order matters: steps and endlessly are initialised before roundsLeft, whose initialiser
    // reads both.
    std::vector<Action> steps;
    bool endlessly;
    int roundsLeft;
    Node& node;
    std::size_t index = 0;
    std::unique_ptr<Action::Run> current;
};

Action rounds(int count, std::vector<Action> steps) {
    return Action([count, steps = std::move(steps)](Node& node) {
        // Each run gets its own copy of the steps, so the action can be started again.
        return std::make_unique<SequenceRun>(steps, count, node);
    });
}

/// `path` gives the place at each progress for a node that starts at `start`. Whatever else moves the node
/// meanwhile carries the whole path along.
Tween travel(float seconds, const std::function<Vec2(Vec2 start, float progress)>& path) {
    return {seconds, [path](Node& node) -> Tween::Apply {
                const Vec2 start = node.position();
                return [&node, path, start, last = start, drift = Vec2{}](float progress) mutable {
                    // Suppose the path last put the node at x = 10 and another move took it to 13:
                    // the drift grows by 3, and this and all later places lie 3 further on. That
                    // is how two moves at once add up.
                    drift += node.position() - last;
                    last = path(start, progress) + drift;
                    node.setPosition(last);
                };
            }};
}

template <class T>
T mix(T from, T to, float progress) {
    // Weighs both ends instead of adding a share of the difference, so progress 1 gives exactly
    // the goal.
    return from * (1 - progress) + to * progress;
}

template <class T>
Tween change(float seconds, T (Node::*get)() const, void (Node::*set)(T), std::function<T(T start)> goal) {
    return {seconds, [get, set, goal = std::move(goal)](Node& node) -> Tween::Apply {
                // Start and goal are fixed once, when the tween begins. Unlike travel, this sets
                // plain values, so of two changes to one property at the same time the one applied
                // later wins.
                const T from = (node.*get)();
                return [&node, set, from, to = goal(from)](float t) { (node.*set)(mix(from, to, t)); };
            }};
}

Tween eased(Tween tween, float (*curve)(float)) {
    return {tween.seconds, [begin = std::move(tween.begin), curve](Node& node) -> Tween::Apply {
                // The end goes round the curve, so that its rounding cannot leave the node beside
                // the goal.
                return [apply = begin(node), curve](float t) { apply(t < 1 ? curve(t) : 1); };
            }};
}

float backIn(float t) {
    constexpr float overshoot = 1.70158f;  // ten per cent
    // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: the node first moves away from
    // its goal.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A tween of no length, whose one application is the step.
Action atOnce(const std::function<void(Node&)>& step) {
    return Tween{0, [step](Node& node) -> Tween::Apply { return [&node, step](float) { step(node); }; }};
}

}  // namespace

Action::Action(Starter starter) : starter(std::make_shared<const Starter>(std::move(starter))) {}

Action Action::instant(std::function<void()> step) {
    return atOnce([step = std::move(step)](Node&) { step(); });
}

Tween::operator Action() const {
    return Action([tween = *this](Node& node) { return std::make_unique<TweenRun>(tween, node); });
}

Tween delay(float seconds) {
    return {seconds, [](Node&) -> Tween::Apply { return [](float) {}; }};
}

Tween moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Tween moveTo(float seconds, Vec2 target) {
    return travel(seconds, [target](Vec2 start, float t) { return mix(start, target, t); });
}

Tween jumpTo(float seconds, Vec2 target, float height) {
    return travel(seconds, [target, height](Vec2 start, float t) {
        // The added height is 0 at both ends and peaks at t = 0.5, where 4 * 0.5 * 0.5 is 1; at a
        // quarter of the way it is 0.75 of the height.
        return mix(start, target, t) + Vec2{0, 4 * height * t * (1 - t)};
    });
}

Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return travel(seconds, [=](Vec2 start, float t) {
        // The cubic curve by repeated mixing; both halves of the last mix need this middle point.
        const Vec2 middle = mix(control1, control2, t);
        return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, target, t), t), t);
    });
}

Tween rotateBy(float seconds, float degrees) {
    return change<float>(seconds, &Node::rotation, &Node::setRotation,
                         [=](float from) { return from + degrees; });
}

Tween rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node ends
    // at 370, the same direction but not the same number.
    return change<float>(seconds, &Node::rotation, &Node::setRotation,
                         [=](float from) { return from + std::remainder(degrees - from, 360.f); });
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Tween scaleTo(float seconds, Vec2 scale) {
    return change<Vec2>(seconds, &Node::scaleXY, &Node::setScale, [=](Vec2) { return scale; });
}

Tween fadeTo(float seconds, float opacity) {
    return change<float>(seconds, &Node::opacity, &Node::setOpacity, [=](float) { return opacity; });
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween easeBackIn(Tween tween) {
    return eased(std::move(tween), backIn);
}

Tween easeBackOut(Tween tween) {
    // The same curve turned round: at t = 0.5 it gives about 1.088, past the goal, and then comes
    // back to 1.
    return eased(std::move(tween), [](float t) { return 1 - backIn(1 - t); });
}

Action removeSelf() {
    return atOnce(&Node::remove);
}

Action sequenceOf(std::vector<Action> steps) {
    return rounds(1, std::move(steps));
}

Action repeat(int times, Action action) {
    // Negative counts become 0, since -1 would mean endless.
    return rounds(std::max(times, 0), {std::move(action)});
}

Action repeatForever(Action action) {
    return rounds(SequenceRun::endless, {std::move(action)});
}

}  // namespace zentaqo
