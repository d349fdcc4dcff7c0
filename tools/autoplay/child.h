// What a player has: eyes on the node tree, fingers and the back key. Its moves take game time, so a player
// reads as a story; the nodes it has seen may be gone afterwards.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"

namespace zentaqo {

class Playroom;

template <class T>
using Seen = Handle<const T>;

/// In scene coordinates.
Rect boxOf(const Node& node);
Vec2 centreOf(const Node& node);
Vec2 placeOf(const Node& node);

class Child {
public:
    /// What becomes of a finger past the view's edge. A window holds it there.
    enum class Edge { Counts, Holds };

    explicit Child(Playroom& room, Edge edge = Edge::Counts) : room(room), edge(edge) {}

    // Looking

    const Node& scene() const;
    Size view() const;
    /// The visible nodes whose picture, frame name or skeleton file starts with `prefix`, back to front.
    std::vector<Seen<Sprite>> sprites(const std::string& prefix) const;
    std::vector<Seen<SkeletonNode>> skeletons(const std::string& prefix) const;
    /// The frontmost of those, or none.
    Seen<Sprite> sprite(const std::string& prefix) const;
    Seen<SkeletonNode> skeleton(const std::string& prefix) const;
    /// Every visible node, back to front.
    std::vector<const Node*> everything() const;
    /// On the screen, and not on a button.
    bool canTouch(Vec2 point) const;
    /// The nearest point on the screen.
    Vec2 heldInView(Vec2 point) const;

    // Doing

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void press(Vec2 point, TouchId finger = 0);
    /// In a straight line, one move a frame.
    void slideTo(Vec2 point, float seconds = 0.3f, TouchId finger = 0);
    void lift(TouchId finger = 0);
    void pressBack();

    void wait(float seconds);
    /// False when `patience` seconds pass first.
    bool waitUntil(const std::function<bool()>& condition, float patience = 30);

    /// Nothing for a finger that has not touched yet.
    std::optional<Vec2> lastPlaceOf(TouchId finger) const;
    int touchesOffScreen() const { return offScreen; }

private:
    bool isOnScreen(Vec2 point) const;
    void putFinger(TouchId finger, Vec2 point);

    Playroom& room;
    Edge edge;
    std::map<TouchId, Vec2> fingers;
    int offScreen = 0;
};

}  // namespace zentaqo
