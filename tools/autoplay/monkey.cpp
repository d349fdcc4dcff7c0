#include "autoplay/monkey.h"

#include "autoplay/playroom.h"

namespace zentaqo {
namespace {

constexpr float usualFrame = 1 / 60.f;
constexpr float shortestFrame = 0.001f;
constexpr float longestFrame = 1;

/// Thrown between two frames, to stop a player wherever it is in its move.
struct BreakOff {};

Rect touchableBox(const Node& node) {
    const bool hasBody = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const SkeletonNode*>(&node);
    return hasBody ? boxOf(node) : Rect{};
}

}  // namespace

// The standard distributions would give other numbers with another library.
float Monkey::between(float low, float high) {
    return low + (high - low) * static_cast<float>(dice() / double{UINT32_MAX});
}

void Monkey::romp(const Burst& burst) {
    mayLeave = burst.mayLeave;
    goodPlaces.clear();
    const int fingersInUse = 1 + below(fingers.size());
    const float eagerness = between(0.02f, 0.4f);
    const float stutter = chance(0.3f) ? between(0, 1) : 0.01f;
    const float steadyFrame = chance(0.7f) ? usualFrame : drawFrameSeconds();
    const double end = room.clock + between(2, 20);

    for (int framesLeft = 1200; framesLeft > 0 && room.clock < end; --framesLeft) {
        room.frameSeconds = chance(stutter) ? drawFrameSeconds() : steadyFrame;
        if (burst.imitate && chance(0.02f)) imitate(burst.imitate);
        for (TouchId id = 0; id < fingersInUse; ++id) {
            if (!fingers[id].isDown && chance(eagerness)) press(id);
            // Several events of one finger may arrive within a frame.
            while (fingers[id].isDown && chance(0.5f)) move(id);
        }
        if (chance(0.01f)) interrupt();
        room.step();
    }

    for (TouchId id = 0; id < fingersInUse; ++id) release(id);
    room.frameSeconds = usualFrame;
    room.step();
}

float Monkey::drawFrameSeconds() {
    return shortestFrame * std::pow(longestFrame / shortestFrame, between(0, 1));
}

// Where a good move went, at a thing on the screen, or blindly, which may be past the edge.
Vec2 Monkey::aim() {
    if (!goodPlaces.empty() && chance(0.3f)) return goodPlaces[below(goodPlaces.size())];
    const Size view = child.view();
    if (chance(0.7f)) {
        const auto nodes = child.everything();
        for (int tries = 0; tries < 10; ++tries) {
            const Rect box = touchableBox(*nodes[below(nodes.size())]);
            const Vec2 point = box.origin() + Vec2{box.width * between(0, 1), box.height * between(0, 1)};
            if (box.width != 0 && point == child.heldInView(point)) return point;
        }
    }
    return {view.width * between(-0.15f, 1.15f), view.height * between(-0.15f, 1.15f)};
}

void Monkey::press(TouchId id) {
    const Vec2 place = child.heldInView(aim());
    if (!mayLeave && !child.canTouch(place)) return;
    Finger& finger = fingers[id] = {.isDown = true, .place = place, .goal = place};
    if (chance(0.55f)) sendOn(finger);
    if (chance(0.03f)) finger.restLeft = below(600);  // a palm
    room.engine.touchBegan(id, place);
}

void Monkey::sendOn(Finger& finger) {
    finger.goal = aim();
    finger.movesLeft = 1 + below(chance(0.5f) ? 4 : 30);
    finger.restLeft = chance(0.2f) ? below(90) : 0;
}

void Monkey::move(TouchId id) {
    Finger& finger = fingers[id];
    if (finger.movesLeft > 0) {
        finger.place += (finger.goal - finger.place) * (1.f / finger.movesLeft--);
        room.engine.touchMoved(id, child.heldInView(finger.place));
    } else if (finger.restLeft > 0) {
        --finger.restLeft;
    } else if (chance(0.2f)) {
        sendOn(finger);
    } else {
        release(id);
    }
}

void Monkey::release(TouchId id) {
    if (!std::exchange(fingers[id].isDown, false)) return;
    if (chance(0.1f)) return room.engine.touchCancelled(id);
    room.engine.touchEnded(id, child.heldInView(chance(0.05f) ? aim() : fingers[id].place));
}

// The fingers stay down, so the engine goes on hearing of touches that it has cancelled.
void Monkey::interrupt() {
    if (mayLeave && chance(0.7f)) return room.engine.keyReleased(chance(0.5f) ? Key::Back : Key::Backspace);
    if (chance(0.5f)) return room.engine.focusLost();
    room.engine.enterBackground();
    const float frameSeconds = std::exchange(room.frameSeconds, 0);  // no game time passes there
    press(0);
    room.step();
    room.frameSeconds = frameSeconds;
    room.engine.enterForeground();
}

// The player moves finger 0 while the others rest. If it is broken off, that finger goes on with what it
// holds.
void Monkey::imitate(const std::function<void(Child&)>& sensibleMove) {
    release(0);
    if (chance(0.7f)) {
        for (TouchId id = 1; id < std::ssize(fingers); ++id) release(id);
    }

    Child player(room, Child::Edge::Holds);
    std::vector<Vec2> way;
    int framesLeft = 1 + below(chance(0.5f) ? 30 : 300);
    const auto usualWatcher = room.afterFrame;
    room.afterFrame = [&] {
        usualWatcher();
        if (const auto place = player.lastPlaceOf(0)) way.push_back(*place);
        if (--framesLeft == 0 || room.engine.isFading()) throw BreakOff();
    };
    try {
        if (!room.engine.isFading()) sensibleMove(player);
    } catch (const BreakOff&) {
        if (!way.empty()) fingers[0] = {.isDown = true, .place = way.back(), .restLeft = below(20)};
    }
    room.afterFrame = usualWatcher;
    if (!way.empty()) goodPlaces = {way.front(), way.back()};
}

}  // namespace zentaqo
