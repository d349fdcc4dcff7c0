// The surface the game is laid out on, and what the game asks of the window behind it.
#pragma once

#include "engine/geometry.h"

namespace zentaqo {

struct View {
    Size visibleSize;
    Rect safeArea;  ///< the part that no notch or rounded corner covers
};

struct ContextAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

struct ViewRequest {
    const char* name = "";
    ContextAttributes context;
    double frameInterval = 0;  ///< seconds
};

}  // namespace zentaqo
