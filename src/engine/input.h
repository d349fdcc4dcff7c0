// Touches and keys, as the platform reports them and as nodes receive them.
#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace zentaqo {

using TouchId = std::int64_t;

/// One finger, from coming down to lifting. Points are in scene coordinates.
struct Touch {
    TouchId id = 0;
    Vec2 start;
    Vec2 previous;  ///< where the event before this one found it
    Vec2 location;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Back = 6, Backspace = 7 };

constexpr bool isBackKey(Key key) {
    return key == Key::Back || key == Key::Backspace;
}

/// Whoever a window reports to. Points are in view units.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touchBegan(TouchId id, Vec2 location) = 0;
    virtual void touchMoved(TouchId id, Vec2 location) = 0;
    virtual void touchEnded(TouchId id, Vec2 location) = 0;
    virtual void touchCancelled(TouchId id) = 0;
    virtual void keyReleased(Key key) = 0;
    /// Cancels every live touch.
    virtual void focusLost() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace zentaqo
