// How a game's frame and intro differ from the others'. The defaults are those of most games; lengths are
// fractions of the visible width or height.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace zentaqo {

enum class Parent { GameLayer, Scene };

/// Scaled to cover the screen.
struct BackgroundConfig {
    const char* picture = nullptr;  ///< none: the game brings its own
    /// The share of the picture's extra height that lies below the screen: 0 stands it on the bottom edge.
    float overhangBelow = 0.5f;
    std::optional<int> tag = 10;
    const char* foreground = nullptr;  ///< a second picture of the same size, laid over it
    int foregroundZ = 0;
};

struct DialConfig {
    Parent parent = Parent::GameLayer;
    int z = 100;
    /// Shares of the visible width and height; the dial is as high as the smaller of the two lengths.
    double maxWidth = 1;
    double maxHeight = 0.3;
    float progressDelay = 0;  ///< seconds from a count to its being shown and spoken
};

struct RewardConfig {
    Parent parent = Parent::GameLayer;  ///< of the balloons; their pops lie one z above
    int z = 100;
    Parent dimParent = Parent::GameLayer;
    float rewardDelay = 0.5f;  ///< seconds from the last count
};

enum class Gesture { Base, Drag, QuickDrag, DragAndBack, Tap, LongTap, ShortTap, QuickTap, RisingTap };

struct HintConfig {
    const char* key = nullptr;  ///< of the hint counter; none: no hint
    float firstDelay = 6;
    Gesture gesture = Gesture::Base;
    Parent parent = Parent::GameLayer;
};

/// The values are those that the settings store keeps.
enum class IntroVehicle { Balloon = 0, Tractor = 1, Airplane = 2 };

struct BalloonConfig {
    Parent parent = Parent::GameLayer;
    int z = 100;
    Size maxSize{0.3f, 0.6f};
    float stopY = 0.5f;
    float exitY = 1;  ///< of its lower edge
};

struct TractorConfig {
    float groundY = 0.25f;
    int z = 20;
    float extraExit =
        0;  ///< for a game that keeps the convoy in its layer, where it must be well out of sight
};

/// An airplane or a submarine that tows the number on a banner.
struct BannerConfig {
    Parent parent = Parent::GameLayer;
    float maxHeight = 0.35f;
    float y = 0.6f;
    const char* sound = "res/snd/airplane.mp3";
};

inline constexpr std::array allWagonSkins{0, 1, 2, 3, 6, 7, 8, 9, 10, 11};

struct IntroConfig {
    std::optional<IntroVehicle> only;   ///< no draw
    std::optional<IntroVehicle> never;  ///< drawn again
    bool storesChoice = true;
    BalloonConfig balloon;
    TractorConfig tractor;
    BannerConfig airplane;
    std::optional<BannerConfig> submarine;  ///< comes in the tractor's place
    std::span<const int> wagonSkins = allWagonSkins;
};

struct CountConfig {
    int number = 0;  ///< 0: the template play, which counts to a random number
    BackgroundConfig background;
    int gameLayerZ = 99;
    bool keepsGameLayer = false;  ///< when the play starts, for scenery that stands in it from the set-up
    float nextButtonTop = 0.7f;
    DialConfig dial;
    RewardConfig reward;
    HintConfig hint;
    IntroConfig intro;
};

}  // namespace zentaqo
