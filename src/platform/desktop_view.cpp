/*
 * Chooses the size of the view from the window's shape, and fits a view into the pixels of a
 * surface.
 */
#include "platform/desktop_view.h"

#include <algorithm>
#include <cmath>

namespace zentaqo {

View desktopView(int windowWidth, int windowHeight) {
    constexpr float height = 1080;
    // A window of 1000 by 1000 gives 1080, which is then raised to 1440. A height of 0 counts as 1
    // to keep the division defined.
    const float matchingWidth = std::round(height * windowWidth / std::max(windowHeight, 1));
    const float width = std::clamp(matchingWidth, height * 4 / 3, height * 21 / 9);
    return {.visibleSize = {width, height}, .safeArea = {0, 0, width, height}};
}

Rect letterbox(Size view, Size surface) {
    // The tighter side decides: 1440 by 1080 on 1000 by 1000 becomes 1000 by 750, with 125 pixels
    // below it.
    const float scale = std::min(surface.width / view.width, surface.height / view.height);
    const float width = std::max(std::round(view.width * scale), 1.0f);
    const float height = std::max(std::round(view.height * scale), 1.0f);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

}  // namespace zentaqo
