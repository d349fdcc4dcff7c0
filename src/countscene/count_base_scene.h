// The frame of every counting game: background, buttons, intro, dial, hint, reward and end dialog. A game
// derives from it, states its differences in a CountConfig and overrides the hooks of its own play. By itself
// the frame plays a template in which every tap counts one.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/screen.h"
#include "countscene/count_config.h"
#include "countscene/reward.h"

namespace zentaqo {

class ProgressDial;

/// A sparkle's way to the dial. It emits for 0.1 s longer than it flies.
struct Flight {
    float seconds = 0.5f;
    int z = 120;
    bool curved = false;  ///< up first, then across
    std::function<void()> arrived = [] {};
};

class CountBaseScene : public Screen {
public:
    /// The game's constructor adds its own scenery and preloads its pictures; the intro starts after that.
    template <class Game = CountBaseScene>
    static std::unique_ptr<Scene> createScene() {
        std::unique_ptr<CountBaseScene> scene = std::make_unique<Game>();
        scene->init();
        return scene;
    }

    CountBaseScene();

protected:
    explicit CountBaseScene(const CountConfig& config);

    // What a game overrides

    /// Starts the play when the intro ends. The dial is up and touch is off; the hint is armed afterwards.
    virtual void createNewGame();
    /// One turn of the repeating hint: call `showHand`, or do nothing this time.
    virtual void hint() {}
    virtual void targetReached() {}
    virtual void rewardBegins() {}
    virtual float introGroundY() const { return config.intro.tractor.groundY * H; }

    // A game hears only the touches of its own play, and only while `touchEnabled`. Cancelling counts as
    // lifting.

    /// Answering true follows the finger: it becomes `activeTouch`, and no other is heard until it lifts.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& touch);
    /// The same for a finger that is not followed, while none is. Answering true follows it from here on.
    virtual bool onFreeTouchMoved(const Touch& /*touch*/) { return false; }
    virtual void onFreeTouchEnded(const Touch& /*touch*/) {}

    // What a game calls

    void countOne() { setProgress(++counter); }
    /// Shows and speaks `count`; at the target, ends the play. For a count that is told later than it is
    /// made.
    void setProgress(int count);
    /// A step that switches touch on.
    Action enableTouch();
    bool isPlaying() const { return state == State::Playing; }

    void flyToDial(Vec2 from, Flight flight = {});
    /// The same way, as a cloud of specks in one random colour.
    void burstToDial(Vec2 from);
    /// Where flights end.
    virtual Vec2 dialCentre() const { return {W - 0.15f * H, 0.85f * H}; }
    Rect dialBox() const;
    /// Whether the child can see and touch this point of the scene: not under a notch, the dial or a button.
    bool isInTheOpen(Vec2 point) const;

    /// Points are in the space of the hand's parent.
    void showHand(Vec2 from, Vec2 to = {});
    void armHint();
    void stopHint();

    const CountConfig config;
    Sprite* const background;  ///< none when the config names no picture
    Button* const nextButton;  ///< none in the last game
    Node& gameLayer;
    const int currLang;
    const int target;
    int counter = 0;
    bool touchEnabled = false;
    std::optional<TouchId> activeTouch;

private:
    enum class State { Playing, Reward, GameOver };

    Sprite* addBackground();
    Button* addButtons();
    Node& layer(Parent which) { return which == Parent::Scene ? *this : gameLayer; }
    std::optional<int> nextNumber() const;

    void init();
    void createIntro();
    void prepareNewGame();
    void fadeButtons(float opacity);
    void prepareCreateBalloon();
    void gameover();

    void onBackKey() final;
    void homeButtonSelect();
    void showHomeHint();

    bool touchBegan(const Touch& touch) final;
    void touchMoved(const Touch& touch) final;
    void touchEnded(const Touch& touch) final;
    void touchCancelled(const Touch& touch) final { touchEnded(touch); }

    Reward reward;
    Handle<ProgressDial> dial;
    State state = State::Playing;
    bool homeArmed = false;
};

}  // namespace zentaqo
