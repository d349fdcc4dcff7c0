// The promotion of the studio's four other apps: which one to offer, and the overlay that offers it at game
// over.
#pragma once

#include <string>

#include "engine/node.h"

namespace zentaqo {

class Button;

struct PromotedApp {
    const char* name;
    const char* storeId;
    bool hasEnglishVideo;

    /// The main menu's tile.
    std::string tilePicture(bool vietnamese) const;
    std::string stillPicture(bool vietnamese) const;
    std::string video(bool vietnamese) const;
};

/// The game-over overlay and the main menu's tile list the apps in orders of their own, and a random draw
/// picks by place in that order.
enum class PromotionRows { Overlay, MenuTile };

/// One of those that are not installed, at random; nothing when all are.
const PromotedApp* pickPromotedApp(PromotionRows rows);

/// Slides in from below. Its install button takes two taps, so that a child does not land in the store by
/// chance.
class PromotionOverlay : public Node {
public:
    static constexpr Place place{.z = 1200, .tag = 1234};

    explicit PromotionOverlay(const PromotedApp& app);

    static Node* on(const Node& scene) { return scene.childByTag(*place.tag); }

private:
    Rect videoRect() const;
    void addButtons();
    void install(const Button& button);
    void showInstallHint(const Button& button);

    Size view;
    Rect safeArea;
    bool vietnamese;
};

}  // namespace zentaqo
