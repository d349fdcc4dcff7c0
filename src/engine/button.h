// A picture that can be tapped.
#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"

namespace zentaqo {

/// While enabled it takes every touch that begins on it, even when transparent.
class Button : public Sprite {
public:
    /// Without a pressed picture the button darkens a little under the finger.
    explicit Button(const std::string& picture, const std::string& pressedPicture = {});

    /// `tapped` runs when a touch that began on the button lifts on it.
    void onTap(std::function<void()> tapped) { action = std::move(tapped); }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    bool isEnabled() const { return enabled; }
    /// Whether this point of the scene lies on the button.
    bool covers(Vec2 location) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    SpriteFrame pressedFrame;
    std::function<void()> action;
    bool enabled = true;
    bool pressed = false;
};

}  // namespace zentaqo
