// What every screen starts from: the view it is laid out on, and the steps that menus and games share.
#pragma once

#include <string>

#include "engine/particles.h"
#include "engine/scene.h"

namespace zentaqo {

class Button;

class Screen : public Scene {
public:
    explicit Screen(std::string name);

    void onKeyReleased(Key key) final;

protected:
    virtual void onBackKey() {}

    /// A home button, a tenth of the screen high, in the top left corner of the safe area.
    Button& addHomeButton(Place place, const std::string& picture);
    /// The sparkle that answers a tap. It removes itself.
    ParticleSystem& sparkleAt(Vec2 point, int z);
    /// Loads in the background every picture and sound whose path starts with `prefix`, subfolders aside.
    static void preload(const std::string& prefix);

    const Size visibleSize;
    const Rect safeArea;
    /// The visible width and height, in which every layout is written.
    const float W;
    const float H;
};

}  // namespace zentaqo
