/*
 * Hooks into the playroom's afterFrame and throws from there when a rule is broken, so the fault
 * comes out of the step that showed it. New scenes are looked for after every frame, since they
 * decide which sounds count, while speech and geometry are checked at every twentieth.
 */
#include "autoplay/referee.h"

#include <fmt/format.h>

#include "autoplay/play.h"
#include "countscene/progress_dial.h"

namespace zentaqo {
namespace {

constexpr int framesBetweenLooks = 20;

}  // namespace

void require(bool good, const std::string& fault) {
    if (!good) throw std::runtime_error(fault);
}

Referee::Referee(Playroom& room) : room(room), eyes(room) {
    room.afterFrame = [this] {
        noticeNewScene();
        if (++frames % framesBetweenLooks != 0) return;
        checkSpokenNumbers();
        checkGeometry();
    };
}

Referee::~Referee() {
    // The hook holds this referee's address, so it has to go when the referee does.
    room.afterFrame = [] {};
}

std::optional<int> Referee::game() const {
    return gameOfScreen(eyes.scene().name());
}

bool Referee::isPlayOn() const {
    return eyes.sprite(ProgressDial::folder) && !isRewarded();
}

bool Referee::isRewarded() const {
    return balloonsReleased(room) > 0;
}

// The old scene still sounds during the fade, and the new one says nothing that early.
void Referee::noticeNewScene() {
    if (scene.get() == &eyes.scene()) return;
    // The member scene changes only once the fade has ended, so until then the record is emptied
    // in every frame.
    room.audio.played.clear();
    if (room.engine.isFading()) return;
    scene = eyes.scene();
    require(room.audio.loops.empty(), "a sound of the screen before still loops");
}

void Referee::checkSpokenNumbers() const {
    const auto spoken = room.spokenNumbers();
    auto expected = numbersOfWholePlay(game().value_or(0));
    // Compares only as far as the play has come: if a whole play is 1 2 3, then 1 2 passes, while
    // 1 3 and 1 2 3 4 fail.
    expected.resize(std::min(expected.size(), spoken.size()));
    require(spoken == expected, fmt::format("spoke {}", fmt::join(spoken, " ")));
}

// The draw list leaves out a picture that is nowhere, so the nodes are looked at too.
void Referee::checkGeometry() const {
    const auto isSound = [](const Vertex& vertex) {
        return vertex.position.isFinite() && vertex.uv.isFinite();
    };
    require(std::ranges::all_of(room.engine.buildDrawList().vertices(), isSound), "a vertex is not finite");
    const auto isPlaced = [](const Node* node) {
        // The point 1, 1 brings scale and turn into the result; 0, 0 would show the place alone.
        return node->toParentTransform().apply(Vec2{1, 1}).isFinite();
    };
    require(std::ranges::all_of(eyes.everything(), isPlaced), "a node's place, scale or turn is not finite");
}

}  // namespace zentaqo
