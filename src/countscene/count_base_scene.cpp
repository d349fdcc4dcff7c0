/*
 * Runs a counting game from its intro to the end dialog, leaving the play itself to overridable
 * hooks. The intro's last step sets up the dial and the game, and touch opens a second later.
 * Reported counts go to the dial and the voice; reaching the target closes touch, starts the
 * reward and, when that is over, the win effects and the dialog. The phase and the touch switch
 * decide together what a finger may do, and one finger at a time is followed during play.
 */
#include "countscene/count_base_scene.h"

#include <algorithm>

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/languages.h"
#include "app/promotion.h"
#include "app/settings.h"
#include "countscene/game_over.h"
#include "countscene/hint_hand.h"
#include "countscene/intro/intro.h"
#include "countscene/number_label.h"
#include "countscene/progress_dial.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig templateConfig{.background = {.picture = "res/bg/bg_1.png"}};

constexpr Place homePlace{.z = 100, .tag = 1};
constexpr Place nextPlace{.z = 100, .tag = 2};
constexpr Place homeHintPlace{.z = 199, .tag = 454};

constexpr int hintActionTag = 632;
constexpr int playsWithHint = 60;

/// The hint that asks for a second tap exists in English and Vietnamese; other languages leave at the first.
const char* homeHintPicture(int language) {
    if (language == 0) return "res/menu/dialog_home_en.png";
    return isVietnameseLanguage(language) ? "res/menu/dialog_home.png" : nullptr;
}

}  // namespace

// Set-up

CountBaseScene::CountBaseScene() : CountBaseScene(templateConfig) {}

// The helpers called here read the `config` member, not the parameter, so it has to be initialised
// ahead of what they build. Without a number of its own, the game draws a target from 1 to
// `gameCount`.
CountBaseScene::CountBaseScene(const CountConfig& config)
    : Screen(config.number ? concat("Count", config.number, "Scene") : "CountBaseScene"),
      config(config),
      background(addBackground()),
      nextButton(addButtons()),
      gameLayer(add({config.gameLayerZ})),
      currLang(currentLanguage()),
      target(config.number ? config.number : randomBelow(gameCount) + 1),
      reward(layer(config.reward.parent), config.reward.z, visibleSize) {}

Sprite* CountBaseScene::addBackground() {
    const BackgroundConfig& scenery = config.background;
    if (!scenery.picture) return nullptr;
    if (scenery.foreground) Engine::current().assets().loadTogether({scenery.picture, scenery.foreground});

    auto& picture = add<Sprite>({.tag = scenery.tag}, scenery.picture);
    picture.setScale(picture.scaleToCover(visibleSize));
    const float height = picture.boundingBox().height;
    // `overhangBelow` is the share of the surplus height that hangs below the screen. With H 600,
    // a picture 800 high and a share of 0.5, the centre lies at 400 - 100 = 300, so 100 is cut off
    // at each end; a share of 0 cuts only the top.
    picture.setPosition({W / 2, height / 2 + scenery.overhangBelow * (H - height)});

    if (scenery.foreground) {
        auto& foreground = add<Sprite>({scenery.foregroundZ}, scenery.foreground);
        foreground.setScale(picture.scale());
        foreground.setPosition(picture.position());
    }
    return &picture;
}

Button* CountBaseScene::addButtons() {
    auto& home = addHomeButton(homePlace, "res/menu/btn_menu.png");
    // Both buttons start transparent; prepareNewGame() fades them in once the intro is over.
    home.setOpacity(0);
    home.onTap([this] {
        if (touchEnabled) homeButtonSelect();
    });

    const auto number = nextNumber();
    if (!number) return nullptr;
    auto& next = add<Button>(nextPlace, "res/menu/btn_next.png");
    next.setOpacity(0);
    next.setScale(next.scaleForHeight(0.1f * H));
    next.setPosition(visibleSize.at(1, config.nextButtonTop) - next.boundingBox().size().at(0.6f, 0.6f));
    // The number is copied into the handler, as the optional it comes from ends with this method.
    next.onTap([this, number = *number] {
        if (!touchEnabled || !isPlaying()) return;
        GameApplication::playSound(buttonSound);
        goToGame(number);
    });
    return &next;
}

// Game 7 leads to 8 and the last game to none, which also leaves out the next button. The template
// play, numbered 0, leads to itself.
std::optional<int> CountBaseScene::nextNumber() const {
    if (config.number == gameCount) return std::nullopt;
    return config.number ? config.number + 1 : 0;
}

void CountBaseScene::init() {
    createIntro();
    for (const char* prefix : {ProgressDial::folder, "res/effect/", "res/menu/hand_", "res/menu/btn_replay"})
        preload(prefix);
    if (const char* picture = homeHintPicture(currLang)) preload(picture);
    preload(voiceFolder(currLang));
    reward.preload();
    AdmobHelper::loadInterstitial();
}

// From the intro to the end dialog

void CountBaseScene::createIntro() {
    // The order matters: the old play is cleared and the dial added before createNewGame() builds
    // on them, and the hint is armed last.
    const auto startGame = [this] {
        prepareNewGame();
        createNewGame();
        armHint();
    };
    playIntro({.scene = *this,
               .gameLayer = gameLayer,
               .view = visibleSize,
               .groundY = introGroundY(),
               .number = target,
               .sayNumber = sound(spokenNumber(currLang, target)),
               .startGame = startGame},
              config.intro);
}

void CountBaseScene::prepareNewGame() {
    touchEnabled = false;
    // Clearing comes before the dial is added, or a dial placed in the game layer would be wiped
    // out with the rest.
    if (!config.keepsGameLayer) gameLayer.removeAllChildren();
    fadeButtons(255);
    // The dial takes the smaller of its two limits, one a share of the screen's width and one of
    // its height.
    const double height = std::min(config.dial.maxWidth * W, config.dial.maxHeight * H);
    dial = layer(config.dial.parent).add<ProgressDial>({config.dial.z}, Vec2{W, H}, height);
}

void CountBaseScene::fadeButtons(float opacity) {
    childByTag(*homePlace.tag)->run(fadeTo(0.5f, opacity));
    if (nextButton) nextButton->run(fadeTo(0.5f, opacity));
}

// Touch stays off for the first second. An override has to run enableTouch() itself or call this,
// or the game never takes a finger.
void CountBaseScene::createNewGame() {
    run(after(1, enableTouch()));
}

Action CountBaseScene::enableTouch() {
    return [this] { touchEnabled = true; };
}

// The dial and the voice may be delayed, but the check for the target is immediate, so no further
// touch can count past it. Both delays run from this call: with 0.5 for the progress and 2 for the
// reward, the reward begins 1.5 seconds after the last number is shown.
void CountBaseScene::setProgress(int count) {
    const auto tell = [this, count] {
        dial->show(count, target);
        GameApplication::playSound(spokenNumber(currLang, count));
    };
    if (config.dial.progressDelay > 0) {
        run(after(config.dial.progressDelay, tell));
    } else {
        tell();
    }

    if (count != target) return;
    touchEnabled = false;
    targetReached();
    run(after(config.reward.rewardDelay, [this] { prepareCreateBalloon(); }));
}

void CountBaseScene::prepareCreateBalloon() {
    // Leaves a play alone that is no longer running, so the reward does not start over.
    if (!isPlaying()) return;
    state = State::Reward;
    rewardBegins();
    fadeButtons(0);
    // Touch was closed at the target and opens again for popping; the changed state now sends
    // every finger to the reward.
    touchEnabled = true;
    reward.start(*this, layer(config.reward.dimParent));
    run(after(Reward::seconds, [this] { gameover(); }));
}

void CountBaseScene::gameover() {
    state = State::GameOver;
    touchEnabled = false;
    runAdHook(*this);
    // Copied into the step below, because this method has returned by the time the dialog opens.
    // The fireworks mode leaves the scene undimmed.
    const EndDialog dialog{
        .replayNumber = config.number, .nextNumber = nextNumber(), .dims = !reward.isFireworkMode()};
    run(after(0.3f, [this] { showWinEffects(*this); }));
    // Both waits start now, so the dialog follows the win effects by 1.5 seconds.
    run(after(1.8f, [this, dialog] { showEndDialog(*this, dialog); }));
}

// The flight to the dial

void CountBaseScene::flyToDial(Vec2 from, Flight flight) {
    auto& sparkle = sparkleAt(from, flight.z);
    // The sparkle removes itself when finished, and its actions go with it. Emitting 0.1 seconds
    // longer than the flight keeps it there until `arrived` has run.
    sparkle.settings().duration = flight.seconds + 0.1f;

    const Vec2 to = dialCentre();
    // The curve climbs first and then swings in from slightly above the dial. From (100, 100) to
    // (900, 500) with H 600, its control points are (100, 380) and (700, 530).
    const Vec2 rise{from.x, from.y + 0.7f * (to.y - from.y)};
    const Vec2 turn{from.x + 0.75f * (to.x - from.x), to.y + 0.05f * H};
    const Tween way = flight.curved ? bezierTo(flight.seconds, rise, turn, to) : moveTo(flight.seconds, to);
    sparkle.run(sequence(way, std::move(flight.arrived)));
}

void CountBaseScene::burstToDial(Vec2 from) {
    const Color color = randomOf(labelColors);
    auto specks = ParticleSettings::flower(3000);
    specks.duration = 0.6f;
    specks.life.value = 0.3f;
    specks.speed.value = 100;
    specks.blend = Blend::Normal;
    specks.texture = "res/effect/eff.png";
    specks.startColor.value = particleColor(color, 0.7f);
    // The same colour at zero opacity, so the specks fade out without changing hue.
    specks.endColor.value = particleColor(color, 0);

    auto& burst = add<ParticleSystem>({.z = 119}, std::move(specks));
    burst.setPosition(from);
    burst.setScale(0.2f * H / 125);
    burst.removeWhenFinished();
    burst.run(moveTo(0.5f, dialCentre()));
}

// Before there is a dial this is an empty box in the top right corner, so callers need no check of
// their own.
Rect CountBaseScene::dialBox() const {
    return dial ? dial->boundingBox() : Rect{W, H, 0, 0};
}

// Only direct children of the scene are searched for buttons; one inside a layer does not count as
// an obstacle.
bool CountBaseScene::isInTheOpen(Vec2 point) const {
    const auto isButtonThere = [point](const auto& node) {
        return dynamic_cast<const Button*>(node.get()) && node->boundingBox().contains(point);
    };
    return safeArea.contains(point) && !dialBox().contains(point) &&
           std::ranges::none_of(children(), isButtonThere);
}

// The hint

void CountBaseScene::armHint() {
    // A game without a key has no hint. The stored count rises each time the hint is armed,
    // whether or not it is ever shown, and after 60 times it stays off.
    if (!config.hint.key) return;
    const int timesArmed = settings().getInt(config.hint.key, 0);
    if (timesArmed >= playsWithHint) return;
    settings().setInt(config.hint.key, timesArmed + 1);
    // Ends a running hint first, so that arming again does not leave two loops going.
    stopHint();
    // Each round waits `firstDelay`, shows the hint and rests 6 seconds. With a delay of 4, hints
    // come at 4, 14 and 24 seconds.
    run(repeatForever(after(
            config.hint.firstDelay, [this] { hint(); }, delay(6))),
        hintActionTag);
}

void CountBaseScene::stopHint() {
    stopAction(hintActionTag);
}

void CountBaseScene::showHand(Vec2 from, Vec2 to) {
    Node& parent = layer(config.hint.parent);
    // The hand is looked up by its tag and used again, so repeated hints do not pile up hands.
    auto* hand = parent.childByTag<HintHand>(*HintHand::place.tag);
    if (!hand) hand = &parent.add<HintHand>(HintHand::place, visibleSize);
    hand->perform(config.hint.gesture, from, to);
}

// The way home

void CountBaseScene::onBackKey() {
    // An open promotion takes the back key for itself; only the next press is about leaving the
    // game.
    if (Node* overlay = PromotionOverlay::on(*this)) return overlay->remove();
    homeButtonSelect();
}

void CountBaseScene::homeButtonSelect() {
    if (!isPlaying()) return;
    if (homeArmed || !homeHintPicture(currLang)) {
        // Silence comes before the button sound, which would otherwise be cut off as well.
        Engine::current().services().audio.stopAll();
        GameApplication::playSound(buttonSound);
        return goToNumberGrid();
    }
    // A second tap within 1.5 seconds leaves; a later one only shows the hint again. Arming
    // happens only while unarmed, so no older timer can cut a new window short.
    homeArmed = true;
    showHomeHint();
    run(after(1.5f, [this] { homeArmed = false; }));
}

void CountBaseScene::showHomeHint() {
    Node* picture = childByTag(*homeHintPlace.tag);
    if (!picture) {
        picture = &add<Sprite>(homeHintPlace, homeHintPicture(currLang));
        picture->setScale(picture->scaleForWidth(0.65f * W));
        picture->setPosition(safeArea.at(0, 1) - Vec2{0, 0.11f * H} +
                             picture->boundingBox().size().at(0.502f, -0.51f));
    }
    picture->setOpacity(0);
    // Drops a fade still running from the last time, which would work against the new one.
    picture->stopAllActions();
    picture->run(sequence(fadeIn(0.3f), delay(1), fadeOut(0.3f)));
}

// Touches, routed by phase

bool CountBaseScene::touchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    if (state == State::Reward) {
        reward.popAt(touch.location);
        return true;
    }
    // While one finger is followed, others are turned away.
    if (!isPlaying() || activeTouch) return false;
    // A finger that onTouchBegan() declines still returns true below, and touchMoved() may yet
    // take it up as the followed one.
    if (onTouchBegan(touch)) activeTouch = touch.id;
    return true;
}

void CountBaseScene::touchMoved(const Touch& touch) {
    if (!touchEnabled) return;
    // Popping on moves as well lets a finger sweep through several rewards in one stroke.
    if (state == State::Reward) reward.popAt(touch.location);
    if (!isPlaying()) return;
    if (activeTouch == touch.id) {
        onTouchMoved(touch);
    } else if (!activeTouch && onFreeTouchMoved(touch)) {
        activeTouch = touch.id;
    }
}

// A followed finger is let go even while touch is off, or it would lock all others out for good.
void CountBaseScene::touchEnded(const Touch& touch) {
    // Remembered before the reset, since the id is gone when the choice between the two end hooks
    // is made.
    const bool followed = activeTouch == touch.id;
    if (followed) activeTouch.reset();
    if (!touchEnabled) return;
    if (state == State::Reward) reward.popAt(touch.location);
    if (!isPlaying()) return;
    if (followed) {
        onTouchEnded(touch);
    } else if (!activeTouch) {
        onFreeTouchEnded(touch);
    }
}

void CountBaseScene::onTouchEnded(const Touch& /*touch*/) {
    // In the template play, each followed touch that ends counts one; numbered games do nothing
    // here unless they override this.
    if (config.number == 0) countOne();
}

}  // namespace zentaqo
