/*
 * Lays out a dimming layer, a panel, a title and three buttons around the node's own centre, and
 * closes itself on a tap. Each button carries an Answer, which the tap hands to close. The dimming
 * layer also marks the dialog as open: close removes it first, so a second tap during the
 * shrinking finds none and does nothing.
 */
#include "menus/quit_dialog.h"

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/settings.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/layers.h"

namespace zentaqo {
namespace {

/// The dialog is laid out around its centre, on a screen this high.
constexpr float designHeight = 480;

constexpr Place dimPlace{.z = 0, .tag = 1000};
constexpr int panelZ = 1;
constexpr int buttonZ = 2;
constexpr int titleZ = 10;

void askForReview() {
    AdmobHelper::reviewApp();
    settings().setBool(keys::reviewed, true);
}

}  // namespace

QuitDialog::QuitDialog(Size view, bool vietnamese, std::function<void()> answered)
    : answered(std::move(answered)) {
    setPosition(view.at(0.5f, 0.5f));
    setScale(view.height / designHeight);

    // Children are measured in units of the scaled node. A view of 1920 by 1080 gives a scale of
    // 2.25 and a layer of about 853 by 480, which covers the view.
    const Size screen{view.width / scale(), designHeight};
    add<ColorLayer>(dimPlace, black.withAlpha(100), screen).setPosition(screen.at(-0.5f, -0.5f));
    add<Sprite>({panelZ}, "res/brumelo/bg_review.png");

    auto& title = add<Label>({titleZ}, vietnamese ? "Thoát Game?" : "Quit Game?", "fonts/aachenb.ttf",
                             TextStyle{.size = 100, .color = {138, 11, 80, 240}});
    title.setScale(title.scaleForWidth(300));
    title.setPosition({0, 28});

    const std::string suffix = vietnamese ? "" : "_en";
    addButton({"res/brumelo/btn_review" + suffix, {80, -75}, "res/snd/yes.mp3", askForReview});
    addButton({"res/brumelo/btn_cancel", {170, 115}});
    addButton(
        {.picture = "res/brumelo/btn_exit" + suffix, .position = {-95, -75}, .act = AdmobHelper::quitApp});
}

void QuitDialog::addButton(const Answer& answer) {
    auto& button = add<Button>({buttonZ}, answer.picture + ".png", answer.picture + "s.png");
    button.setPosition(answer.position);
    // The answer is captured by value, because the constructor passes temporaries that are gone by
    // the time of a tap.
    button.onTap([this, answer] { close(answer); });
}

void QuitDialog::close(const Answer& answer) {
    Node* dim = childByTag(*dimPlace.tag);
    if (!dim) return;  // already closing
    dim->remove();
    answered();
    if (answer.sound) GameApplication::playSound(answer.sound);
    // The act waits until the shrinking is over, and runs while the node still exists; removing
    // the node comes last.
    run(sequence(easeBackIn(scaleTo(0.5f, 0.f)), answer.act, removeSelf()));
}

}  // namespace zentaqo
