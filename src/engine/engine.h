// The running engine: it steps and draws the scene, fades to the next one and routes input. There is one at a
// time, and nodes reach it through `Engine::current`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace zentaqo {

/// The program that the engine runs.
class Application {
public:
    virtual ~Application() = default;
    virtual void launch() = 0;
};

class Engine final : public InputSink {
public:
    explicit Engine(Services services);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    void launch(std::unique_ptr<Application> program);
    Application& application() const { return *application_; }
    const Services& services() const { return services_; }
    Assets& assets() { return assets_; }

    /// Plays a sound of the asset tree.
    SoundId play(const std::string& path, Playback playback = Playback::Once);

    /// Shows the scene that `make` gives, through a fade over black if one is running already. Answers false
    /// and changes nothing during a fade, or when `make` gives no scene.
    bool replaceScene(const SceneFactory& make, float fadeSeconds = 0);
    /// During a fade, the incoming scene.
    Scene* scene() const { return scene_.get(); }
    bool isFading() const { return fade.elapsed < fade.seconds; }

    /// One frame of game time; nothing in the background.
    void step(float seconds);
    const DrawList& buildDrawList();

    void touchBegan(TouchId id, Vec2 location) override;
    void touchMoved(TouchId id, Vec2 location) override;
    void touchEnded(TouchId id, Vec2 location) override;
    void touchCancelled(TouchId id) override;
    void keyReleased(Key key) override;
    void focusLost() override;
    void enterBackground() override;
    void enterForeground() override { inBackground = false; }

private:
    struct Fade {
        float seconds = 0;
        float elapsed = 0;
        bool inFirstHalf() const { return elapsed < seconds / 2; }
    };
    struct LiveTouch {
        Touch touch;
        Handle<Node> owner;
    };

    bool takesInput() const { return scene_ && !isFading() && !inBackground; }
    void drawFade();

    Services services_;
    Assets assets_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> outgoing;  ///< on show until the fade is at its darkest
    /// Replaced before they went, maybe by a step of their own: they last until the next frame.
    std::vector<std::unique_ptr<Scene>> retired;
    Fade fade;
    std::map<TouchId, LiveTouch> touches;
    DrawList drawList;
    bool inBackground = false;
};

}  // namespace zentaqo
