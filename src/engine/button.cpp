/*
 * Turns touches into taps: touchBegan claims a touch on the button, touchMoved keeps the pressed
 * look only while the finger is over it, and touchEnded runs the action.
 */
#include "engine/button.h"

#include "engine/engine.h"

namespace zentaqo {

Button::Button(const std::string& picture, const std::string& pressedPicture) : Sprite(picture) {
    if (!pressedPicture.empty()) pressedFrame = Engine::current().assets().picture(pressedPicture);
}

bool Button::covers(Vec2 location) const {
    // There is no inverse when the transform flattens the button, as at scale 0, and then it
    // covers nothing.
    const auto toOwnSpace = toWorldTransform().inverse();
    return toOwnSpace &&
           Rect{0, 0, contentSize().width, contentSize().height}.contains(toOwnSpace->apply(location));
}

bool Button::touchBegan(const Touch& touch) {
    if (!enabled || !covers(touch.location)) return false;
    pressed = true;
    return true;
}

void Button::touchMoved(const Touch& touch) {
    pressed = covers(touch.location);
}

void Button::touchEnded(const Touch& touch) {
    pressed = false;
    // Asks again whether it is enabled, since that may have changed while the finger was down.
    if (enabled && action && covers(touch.location)) action();
}

void Button::touchCancelled(const Touch& /*touch*/) {
    pressed = false;
}

void Button::draw(DrawList& list, const Transform& toWorld) const {
    if (!pressed) {
        Sprite::draw(list, toWorld);
    } else if (pressedFrame.texture) {
        drawFrame(list, toWorld, pressedFrame, shade());
    } else {
        drawFrame(list, toWorld, frame(), shade({220, 220, 220}));
    }
}

}  // namespace zentaqo
