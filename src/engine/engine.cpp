/*
 * Steps, draws and switches scenes and passes input to them. A replaced scene moves from `scene_`
 * to `outgoing`, is stepped and drawn until the fade is half over, and is then destroyed in
 * `step`. New touches and keys reach the scene only outside a fade and in the foreground. The node
 * that takes a touch is kept in `touches`, through which the later events of that touch find it.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/layers.h"

namespace zentaqo {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(Services services) : services_(std::move(services)), assets_(services_) {
    assert(!running);
    running = this;
}

// The scenes go first: they may still need the engine, to stop a sound.
Engine::~Engine() {
    retired.clear();
    outgoing.reset();
    scene_.reset();
    // The remaining members, `application_` among them, are destroyed after this body, when
    // `current` has no engine left to give.
    running = nullptr;
}

Engine& Engine::current() {
    assert(running);
    return *running;
}

void Engine::launch(std::unique_ptr<Application> program) {
    application_ = std::move(program);
    application_->launch();
}

SoundId Engine::play(const std::string& path, Playback playback) {
    const auto file = assets_.locate(path);
    // The error_code overload keeps a failed check from throwing. A missing file is noted but
    // still handed to the audio service.
    if (std::error_code error; !exists(file, error)) assets_.noteMissing(path);
    return services_.audio.play(file, playback);
}

bool Engine::replaceScene(const SceneFactory& make, float fadeSeconds) {
    if (isFading()) return false;
    assets_.beginScene();
    auto next = make();
    if (!next) return false;

    // The caller is as a rule a node of the old scene, which therefore lives until a later frame.
    if (outgoing) retired.push_back(std::move(outgoing));
    outgoing = std::exchange(scene_, std::move(next));
    // A fade of 0 seconds has no first half, so the new scene is drawn at once and the old one
    // goes in the next step.
    fade = {.seconds = outgoing ? fadeSeconds : 0};
    touches.clear();
    return true;
}

void Engine::step(float seconds) {
    if (inBackground) return;
    retired.clear();
    if (isFading()) fade.elapsed += seconds;
    if (outgoing && !fade.inFirstHalf()) {
        outgoing.reset();
        assets_.releaseUnused();
        if (services_.returnFreedMemory) services_.returnFreedMemory();
    }
    // The new scene's preloads wait until the old one has made room.
    if (outgoing) {
        outgoing->stepTree(seconds);
    } else {
        assets_.deliverLoaded();
    }
    if (scene_) scene_->stepTree(seconds);
}

const DrawList& Engine::buildDrawList() {
    drawList.reset(services_.view.visibleSize);
    if (const Scene* shown = fade.inFirstHalf() ? outgoing.get() : scene_.get())
        shown->drawTree(drawList, {});
    if (isFading()) drawFade();
    return drawList;
}

void Engine::drawFade() {
    ColorLayer veil(black, services_.view.visibleSize);
    // Darkest in the middle: 0.5 s into a 2 s fade gives 255 * (1 - |0.5 - 1|) = 127.5, and 1 s
    // gives 255.
    veil.setOpacity(255 * (1 - std::abs(2 * fade.elapsed / fade.seconds - 1)));
    veil.drawTree(drawList, {});
}

void Engine::touchBegan(TouchId id, Vec2 location) {
    touchCancelled(id);  // a finger whose lifting was never reported
    if (!takesInput()) return;
    const Touch touch{id, location, location, location};
    Node* owner = scene_->offerTouch(touch);
    // The handler may have started a fade; the touch is then not recorded, and its later events
    // are ignored.
    if (owner && takesInput()) touches[id] = {touch, owner};
}

void Engine::touchMoved(TouchId id, Vec2 location) {
    const auto live = touches.find(id);
    if (live == touches.end()) return;
    Touch& touch = live->second.touch;
    touch.previous = std::exchange(touch.location, location);
    // Passes a copy, because a handler that replaces the scene clears `touches` and with it the
    // entry behind `touch`.
    if (Node* owner = live->second.owner.get()) owner->touchMoved(Touch(touch));
}

void Engine::touchEnded(TouchId id, Vec2 location) {
    // Taking the entry out first keeps it alive even if the handler clears `touches`.
    auto live = touches.extract(id);
    if (!live) return;
    Touch& touch = live.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    if (Node* owner = live.mapped().owner.get()) owner->touchEnded(touch);
}

void Engine::touchCancelled(TouchId id) {
    auto live = touches.extract(id);
    if (!live) return;
    Touch& touch = live.mapped().touch;
    touch.previous = touch.location;
    if (Node* owner = live.mapped().owner.get()) owner->touchCancelled(touch);
}

void Engine::keyReleased(Key key) {
    if (takesInput()) scene_->onKeyReleased(key);
}

void Engine::focusLost() {
    while (!touches.empty()) touchCancelled(touches.begin()->first);
}

void Engine::enterBackground() {
    focusLost();
    inBackground = true;
}

}  // namespace zentaqo
