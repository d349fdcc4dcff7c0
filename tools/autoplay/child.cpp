/*
 * Plays the part of a user by looking at the scene's node tree and sending touches and the back
 * key to the engine. Searches go through one walk of the visible nodes, then filter by type and
 * name prefix. Each touch is first stored in `fingers` and then sent inside a step of the room, so
 * moves cost game time. A finger has to be pressed before it can slide or lift.
 */
#include "autoplay/child.h"

#include "autoplay/playroom.h"
#include "countscene/held_item.h"
#include "engine/button.h"

namespace zentaqo {
namespace {

// An invisible node hides its whole subtree. Parents go in before their children, and later
// siblings after earlier ones, so the last match is the frontmost.
void collect(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, found);
}

template <class T>
std::vector<Seen<T>> named(const Child& child, const std::string& (T::*name)() const,
                           const std::string& prefix) {
    std::vector<Seen<T>> found;
    for (const Node* node : child.everything()) {
        const auto* typed = dynamic_cast<const T*>(node);
        if (typed && (typed->*name)().starts_with(prefix)) found.emplace_back(typed);
    }
    return found;
}

template <class T>
Seen<T> frontmost(const std::vector<Seen<T>>& nodes) {
    return nodes.empty() ? Seen<T>() : nodes.back();
}

}  // namespace

Rect boxOf(const Node& node) {
    // The hit box is in the parent's coordinates, so the node needs a parent; the root of a scene
    // does not qualify.
    return node.parent()->toWorldTransform().apply(hitBox(node));
}

Vec2 centreOf(const Node& node) {
    return boxOf(node).centre();
}

Vec2 placeOf(const Node& node) {
    return node.parent()->toWorld(node.position());
}

const Node& Child::scene() const {
    return *room.engine.scene();
}

Size Child::view() const {
    return room.engine.services().view.visibleSize;
}

std::vector<const Node*> Child::everything() const {
    std::vector<const Node*> nodes;
    collect(scene(), nodes);
    return nodes;
}

std::vector<Seen<Sprite>> Child::sprites(const std::string& prefix) const {
    return named(*this, &Sprite::picture, prefix);
}

std::vector<Seen<SkeletonNode>> Child::skeletons(const std::string& prefix) const {
    return named(*this, &SkeletonNode::file, prefix);
}

Seen<Sprite> Child::sprite(const std::string& prefix) const {
    return frontmost(sprites(prefix));
}

Seen<SkeletonNode> Child::skeleton(const std::string& prefix) const {
    return frontmost(skeletons(prefix));
}

bool Child::isOnScreen(Vec2 point) const {
    return Rect{0, 0, view().width, view().height}.contains(point);
}

bool Child::canTouch(Vec2 point) const {
    // Looks for buttons among the scene's direct children only.
    return isOnScreen(point) && std::ranges::none_of(scene().children(), [&](const auto& node) {
               const auto* button = dynamic_cast<const Button*>(node.get());
               return button && button->covers(point);
           });
}

Vec2 Child::heldInView(Vec2 point) const {
    return {std::clamp(point.x, 0.f, view().width), std::clamp(point.y, 0.f, view().height)};
}

void Child::tap(Vec2 point) {
    press(point);
    lift();
}

void Child::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    slideTo(to, seconds);
    lift();
}

void Child::putFinger(TouchId finger, Vec2 point) {
    if (edge == Edge::Holds) point = heldInView(point);
    fingers[finger] = point;
    if (!isOnScreen(point)) ++offScreen;
}

std::optional<Vec2> Child::lastPlaceOf(TouchId finger) const {
    return fingers.contains(finger) ? std::optional(fingers.at(finger)) : std::nullopt;
}

void Child::press(Vec2 point, TouchId finger) {
    // Stored before the step, so that the engine gets the place after any clamping, and a watcher
    // that runs within the step can already ask for it.
    putFinger(finger, point);
    room.step([&] { room.engine.touchBegan(finger, fingers[finger]); });
}

void Child::slideTo(Vec2 point, float seconds, TouchId finger) {
    const Vec2 from = fingers.at(finger);
    for (int framesLeft = std::max(1, static_cast<int>(seconds / room.frameSeconds)), frames = framesLeft;
         framesLeft-- > 0;) {
        // The share of the way still to go shrinks to zero: with four frames it is 3/4, 1/2, 1/4
        // and 0, so the last move lands on `point` itself.
        putFinger(finger, point + (from - point) * (static_cast<float>(framesLeft) / frames));
        room.step([&] { room.engine.touchMoved(finger, fingers[finger]); });
    }
}

void Child::lift(TouchId finger) {
    room.step([&] { room.engine.touchEnded(finger, fingers.at(finger)); });
}

void Child::pressBack() {
    room.step([&] { room.engine.keyReleased(Key::Back); });
}

void Child::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Child::waitUntil(const std::function<bool()>& condition, float patience) {
    // Half a frame early, so that rounding in the clock cannot add a frame: one second in frames
    // of 0.5 ends at 0.75, after two steps. A condition that already holds costs none.
    const double end = room.clock + patience - room.frameSeconds / 2;
    while (!condition()) {
        if (room.clock >= end) return false;
        room.step();
    }
    return true;
}

}  // namespace zentaqo
