/*
 * Picks an app that is not yet installed and builds the overlay that advertises it, with a still
 * picture on the left, a video beside it and buttons below. The constructor lays everything out
 * from the view and the safe area, then slides the whole node up. The overlay's node name carries
 * the store id, and a flag in the settings store carries the first install tap over to the second.
 * Cancel and close just remove the overlay.
 */
#include "app/promotion.h"

#include <algorithm>
#include <array>

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/languages.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/layers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/video_node.h"

namespace zentaqo {
namespace {

constexpr char folder[] = "res/brumelo/main/";

// pickPromotedApp() unpacks these rows by position, so adding, dropping or moving one means
// changing its names and both orders too.
constexpr std::array<PromotedApp, 4> promotedApps{{
    {"dalu", "com.brumelo.dalu", false},
    {"vorn", "com.brumelo.vorn", true},
    {"mibo", "com.brumelo.mibo", true},
    {"tesk", "com.brumelo.tesk", false},
}};

constexpr int backdropZ = 10;
constexpr int panelZ = 11;
constexpr int videoZ = 15;
constexpr int frontZ = 51;
constexpr Place installPlace{.z = 30, .tag = 10};
constexpr Place closePlace{.z = 30, .tag = 11};
constexpr Place cancelPlace{.z = 30, .tag = 12};

constexpr float panelShare = 0.3f;  // of the safe width
constexpr float videoAspect = 480.f / 270;

}  // namespace

// Here the Vietnamese file carries the suffix, as in "more_dalu_vi.png"; for the still picture it
// is the English one, as in "ft_dalu_en.png".
std::string PromotedApp::tilePicture(bool vietnamese) const {
    return concat(folder, "more_", name, vietnamese ? "_vi" : "", ".png");
}

std::string PromotedApp::stillPicture(bool vietnamese) const {
    return concat(folder, "ft_", name, vietnamese ? "" : "_en", ".png");
}

// An app without an English video plays the unmarked file in every language.
std::string PromotedApp::video(bool vietnamese) const {
    return concat(folder, "v_", name, !vietnamese && hasEnglishVideo ? "_en" : "", ".mp4");
}

// The pointers lead into the constant table, so they stay valid and the caller frees nothing.
const PromotedApp* pickPromotedApp(PromotionRows rows) {
    const auto& [dalu, vorn, mibo, tesk] = promotedApps;
    const std::array<const PromotedApp*, 4> order = rows == PromotionRows::Overlay
                                                        ? std::array{&dalu, &vorn, &mibo, &tesk}
                                                        : std::array{&tesk, &mibo, &dalu, &vorn};
    // The host is asked from the last row to the first; those left keep their order.
    std::vector<const PromotedApp*> candidates(order.begin(), order.end());
    // Walking backwards means that an erased row shifts only rows already asked about. The index
    // is signed, so that the loop can end below zero.
    for (auto row = std::ssize(candidates) - 1; row >= 0; --row) {
        if (AdmobHelper::isAppInstalled(candidates[row]->storeId)) candidates.erase(candidates.begin() + row);
    }
    return candidates.empty() ? nullptr : randomOf(candidates);
}

PromotionOverlay::PromotionOverlay(const PromotedApp& app)
    : view(GameApplication::visibleSize()),
      safeArea(GameApplication::getSafeAreaRect()),
      vietnamese(isVietnameseLanguage(currentLanguage())) {
    // install() reads the name back as the store id, so the node must not be renamed.
    setName(app.storeId);
    add<ColorLayer>({backdropZ}, Color{220, 220, 220}, view);
    // The width is an x coordinate, not a share of the safe width alone, so the panel also covers
    // the left margin.
    add<ColorLayer>({panelZ}, white, Size{safeArea.at(panelShare, 0).x, view.height});
    add<VideoNode>({videoZ}, app.video(vietnamese), videoRect().size()).setPosition(videoRect().centre());

    auto& still = add<Sprite>({frontZ}, app.stillPicture(vietnamese));
    still.setScale(still.scaleToFit({panelShare * safeArea.width, 0.6f * safeArea.height}));
    still.setPosition(safeArea.at(panelShare / 2, 0.5f));

    addButtons();
    // Forgets a first tap left over from an earlier overlay, which would otherwise let a single
    // tap open the store.
    settings().setBool(keys::installTappedOnce, false);
    // Starts one view height below its place, and the move brings it up in 0.3 seconds.
    setPosition({0, -view.height});
    run(moveTo(0.3f, {0, 0}));
}

// Centred in what the panel on the left and the buttons' band at the bottom leave.
Rect PromotionOverlay::videoRect() const {
    const Rect room{safeArea.at(panelShare, 0).x, safeArea.y + 0.175f * view.height,
                    (1 - panelShare) * safeArea.width, 0.825f * safeArea.height};
    // The video takes the largest width that both limits allow. With a safe area of 1000 by 500
    // filling the view's height, the room is 412.5 high, which would allow 733; 68 percent of the
    // width allows 680, so the video is 680 by 382.5.
    const float width = std::min(room.height * videoAspect, 0.68f * safeArea.width);
    const float height = width / videoAspect;
    return {room.centre().x - width / 2, room.centre().y - height / 2, width, height};
}

void PromotionOverlay::addButtons() {
    const char* suffix = vietnamese ? "vi" : "en";
    // Half the height of the video's lower edge, so the two lower buttons sit midway between it
    // and the bottom of the screen.
    const Vec2 middle{videoRect().centre().x, videoRect().y / 2};

    auto& installButton = add<Button>(installPlace, concat(folder, "btn_down_", suffix, ".png"));
    installButton.setScale(installButton.scaleForHeight(0.12f * view.height));
    // The bounding box includes the scale, so the scale has to be set before the box is used for
    // placing. The same holds for the other two buttons.
    installButton.setPosition(middle + installButton.boundingBox().size().at(0.6f, 0));
    installButton.onTap([this, &installButton] { install(installButton); });

    auto& cancelButton = add<Button>(cancelPlace, concat(folder, "btn_cancel_", suffix, ".png"));
    cancelButton.setScale(installButton.scale());
    cancelButton.setPosition(middle - cancelButton.boundingBox().size().at(0.6f, 0));
    cancelButton.onTap([this] { remove(); });

    auto& closeButton = add<Button>(closePlace, concat(folder, "btn_close.png"));
    closeButton.setScale(closeButton.scaleForHeight(0.08f * view.height));
    closeButton.setPosition(safeArea.at(0, 1) + closeButton.boundingBox().size().at(0.55f, -0.55f));
    closeButton.onTap([this] { remove(); });
}

void PromotionOverlay::install(const Button& button) {
    // The first tap sets the flag and shows the hint; the next one opens the store page and
    // removes the overlay. The name is read before the removal.
    if (settings().getBool(keys::installTappedOnce, false)) {
        AdmobHelper::showMoreApp(name());
        remove();
    } else {
        settings().setBool(keys::installTappedOnce, true);
        showInstallHint(button);
    }
}

void PromotionOverlay::showInstallHint(const Button& button) {
    const Rect box = button.boundingBox();
    auto& hint = add<Label>(
        {frontZ}, vietnamese ? "Bấm một lần nữa để xem!" : "Click again to view!", "fonts/aachenb.ttf",
        TextStyle{.size = static_cast<int>(view.height * 0.77f / 12), .color = {200, 0, 0}});
    // Shrinks the text to three quarters of the space under the button if it is taller than that,
    // but never enlarges it.
    hint.setScale(std::min(1.f, hint.scaleForHeight(0.75f * box.y)));
    const Size size = hint.boundingBox().size();
    // Centred over the button unless that would cross the right edge of the safe area. With the
    // button at 900, the edge at 1000 and a hint 300 wide, the centre moves to 850.
    hint.setPosition(
        {std::min(box.centre().x, safeArea.right() - size.width / 2), box.top() + 0.55f * size.height});
    hint.setOpacity(0);
    hint.run(sequence(fadeIn(0.5f), delay(1), fadeOut(0.5f)));
}

}  // namespace zentaqo
