// How a desktop window and the view that the game is laid out on relate.
#pragma once

#include "engine/view.h"

namespace zentaqo {

/// 1080 units high and as wide as the window's shape, held between 4:3 and 21:9. All of it is safe.
View desktopView(int windowWidth, int windowHeight);

/// The whole pixels of `surface` that show `view`, as large as fits and centred between two bars.
Rect letterbox(Size view, Size surface);

}  // namespace zentaqo
