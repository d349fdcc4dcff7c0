/*
 * Plays a hint as one sequence of actions: approach, press, the gesture's own movement, release
 * and fade. The gesture chooses the approach time, the starting point and what happens while
 * pressed.
 */
#include "countscene/hint_hand.h"

#include "engine/actions.h"

namespace zentaqo {
namespace {

constexpr char releasedPicture[] = "res/menu/hand_0.png";
constexpr char pressedPicture[] = "res/menu/hand_1.png";
// Shares of the picture's width and height, about 0.26 and 0.75. As the anchor, this is the spot
// that lands on the points given to `perform`.
constexpr Vec2 fingertip{32.f / 123, 40.f / 53};

float approachSeconds(Gesture gesture) {
    if (gesture == Gesture::QuickTap) return 0.15f;
    return gesture == Gesture::RisingTap ? 0.2f : 0.3f;
}

Action whilePressed(Gesture gesture, Vec2 from, Vec2 to) {
    switch (gesture) {
        case Gesture::Base:
            return moveTo(0.5f, to);
        case Gesture::Drag:
            return after(0.1f, moveTo(0.5f, to));
        case Gesture::QuickDrag:
            return moveTo(0.4f, to);
        case Gesture::DragAndBack:
            return sequence(moveTo(0.5f, to), delay(0.1f), moveTo(0.3f, from));
        case Gesture::LongTap:
            return delay(1);
        case Gesture::ShortTap:
        case Gesture::QuickTap:
            return delay(0.3f);
        case Gesture::Tap:
        case Gesture::RisingTap:
            break;
    }
    // Both taps that break out of the switch hold still for 0.5 s. No tap looks at `to`, so it may
    // be left at its default for them.
    return delay(0.5f);
}

}  // namespace

HintHand::HintHand(Size view) : Sprite(releasedPicture), view(view) {
    setScale(scaleForHeight(0.15f * view.height));
    setAnchor(fingertip);
}

void HintHand::perform(Gesture gesture, Vec2 from, Vec2 to) {
    const Size size = boundingBox().size();
    // The start is a full hand's height below the screen, at the lower left corner or, for a
    // rising tap, under the middle.
    setPosition({gesture == Gesture::RisingTap ? view.width / 2 : -size.width, -size.height});
    setOpacity(255);
    // A hint may come while the last is still running; without this, two sequences would move the
    // hand at once.
    stopAllActions();

    const auto press = [this] { setPicture(pressedPicture); };
    const auto release = [this] { setPicture(releasedPicture); };
    run(sequence(moveTo(approachSeconds(gesture), from), delay(0.1f), press, whilePressed(gesture, from, to),
                 release, fadeOut(0.3f)));
}

}  // namespace zentaqo
