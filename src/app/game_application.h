// The application that the engine launches, and the small helpers that every screen shares.
#pragma once

#include <string>

#include "app/routes.h"
#include "engine/engine.h"

namespace zentaqo {

class GameApplication final : public Application {
public:
    static constexpr ViewRequest viewRequest{
        .name = "Zentaqo",
        .context =
            {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8},
        .frameInterval = 1.0 / 60,
    };

    explicit GameApplication(Routes routes) : routes_(std::move(routes)) {}
    void launch() override;
    const Routes& routes() const { return routes_; }

    static Size visibleSize();
    /// The view's safe area, with the wider of its side margins cut back towards the other.
    static Rect getSafeAreaRect();

    /// Plays the file once, unless sound effects are switched off.
    static SoundId playSound(const std::string& path);
    static void stopSound(SoundId id);

    /// The heading of `p` seen from `q`: 0 up, 90 right.
    static float getAngel(Vec2 p, Vec2 q);
    /// The opposite heading.
    static float getDayAngel(Vec2 p, Vec2 q);

    /// Days since 1 January 2017, every year counted as 366.
    static int dayNumber();
    /// Ads start on the second day of play, the promotion of our other apps on the fourth.
    static bool isShowAds();
    static bool isShowMain();
    /// Slides the promotion overlay over `parent`; nothing when every promoted app is installed.
    static Node* createAdsNode(Node& parent);

private:
    Routes routes_;
};

/// A step that plays a sound effect.
Action sound(std::string path);

inline constexpr char buttonSound[] = "res/snd/button.mp3";

}  // namespace zentaqo
