// A timed action: a value that describes something a node does over time. actions.h has the ways to make one.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

namespace zentaqo {

class Node;

class Action {
public:
    /// One performance of an action on one node.
    class Run {
    public:
        virtual ~Run() = default;
        /// Gives the seconds left over once finished. A step may set `stopped`; no later step runs then.
        virtual std::optional<double> advance(double seconds, const bool& stopped) = 0;
    };
    using Starter = std::function<std::unique_ptr<Run>(Node&)>;

    explicit Action(Starter starter);

    /// Any callable is a step that takes no time.
    template <std::invocable Step>
    Action(Step step) : Action(instant(std::move(step))) {}

    std::unique_ptr<Run> start(Node& node) const { return (*starter)(node); }

private:
    static Action instant(std::function<void()> step);

    std::shared_ptr<const Starter> starter;
};

}  // namespace zentaqo
