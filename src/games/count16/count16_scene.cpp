/*
 * Lets the child drag fireflies one by one into a jar. After the start delays, onTouchBegan()
 * finds a firefly by its tag and keeps it in `held` until the finger lifts; onTouchEnded() then
 * either passes it to putInJar() or lets it fly off. Tags are the record of what is still free:
 * putInJar() gives the firefly a tag outside `freeTags`, so that neither a touch nor hint() finds
 * it again. `counter` chooses the cell in the jar and, at the target, brings on the lid.
 */
#include "games/count16/count16_scene.h"

#include <algorithm>
#include <vector>

#include "app/game_application.h"
#include "countscene/held_item.h"
#include "countscene/number_label.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 16,
    .background = {.picture = "res/bg/bg_17.png"},
    .hint = {.key = "Count16Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.2f}},
};

constexpr char missSound[] = "res/snd/pop.mp3";

constexpr int fireflyZ = 20;
constexpr Place jarPlace{.z = 25, .tag = 100};
constexpr int lidZ = 4;
constexpr int sparkleZ = 220;
constexpr TagRange freeTags{.first = 200, .count = frame.number};
// Free fireflies have the tags 200 to 215 and jarred ones 220 to 235. The ranges must not overlap,
// or a jarred firefly could be picked up again.
constexpr int firstJarredTag = 220;

// In pixels of the jar.
constexpr Vec2 gridCorner{15, 30};
constexpr float cellSide = 75;
constexpr Vec2 lidRest{164.5f, 374.5f};
constexpr int gridColumns = 4;

// Draws again whenever a colour is already used nine times, so sixteen fireflies show at least two
// colours. `labelColors` must hold two or more, or the loop would not end.
std::vector<int> drawFireflyColours() {
    constexpr int mostOfOneColour = 9;
    std::vector<int> fireflyColours;
    while (std::ssize(fireflyColours) < freeTags.count) {
        const int colour = randomBelow(std::ssize(labelColors));
        if (std::ranges::count(fireflyColours, colour) < mostOfOneColour) fireflyColours.push_back(colour);
    }
    return fireflyColours;
}

/// The jar fills from the bottom row, left to right.
Vec2 cellCentre(int cell) {
    const int column = cell % gridColumns;
    const int row = cell / gridColumns;
    return gridCorner + Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * cellSide;
}

}  // namespace

Count16Scene::Count16Scene() : CountBaseScene(frame) {
    for (const char* prefix : {"res/game/firefly/", missSound}) preload(prefix);
}

// The fireflies and the jar

void Count16Scene::createNewGame() {
    run(after(0.5f, [this] {
        addFireflies();
        addJar();
    }));
    run(after(1, enableTouch()));
}

void Count16Scene::addFireflies() {
    const Airspace airspace{
        .flyArea = {safeArea.x, safeArea.at(0, 0.4f).y, safeArea.width, 0.6f * safeArea.height},
        .flightStep = 0.5f * std::min(W / 15, 0.1f * H),
        .isInTheOpen = [this](Vec2 point) { return isInTheOpen(point); },
    };
    for (int tag = freeTags.first; const int colour : drawFireflyColours())
        gameLayer.add<Firefly>({fireflyZ, tag++}, colour, airspace);
}

void Count16Scene::addJar() {
    jar = gameLayer.add<Sprite>(jarPlace, "res/game/firefly/jar.png");
    jar->setScale(jar->scaleToFit({0.25f * safeArea.width, 0.38f * H}));
    // It starts 0.4 H below its place, and the move brings it up until its lower edge is 0.02 H
    // above the bottom.
    jar->setPosition({safeArea.centre().x, jar->boundingBox().height / 2 + 0.02f * H - 0.4f * H});
    jar->run(easeBackOut(moveBy(0.6f, {0, 0.4f * H})));
}

// Catching

bool Count16Scene::onTouchBegan(const Touch& touch) {
    const auto heldIndex = indexAt(gameLayer, freeTags, touch.location);
    if (!heldIndex) return false;
    held = gameLayer.childByTag<Firefly>(freeTags.first + *heldIndex);
    held->hangStill();
    return true;
}

void Count16Scene::onTouchMoved(const Touch& touch) {
    held->shift(touch.delta());
}

void Count16Scene::onTouchEnded(const Touch& /*touch*/) {
    // hangStill() takes half a second to turn the firefly upright. A quicker release would leave
    // that turn running and the firefly askew, so it is cut short and finished here.
    held->stopAllActions();
    held->setRotation(0);
    if (jar->boundingBox().contains(held->position())) {
        putInJar(*held);
    } else {
        GameApplication::playSound(missSound);
        held->flyOff();
    }
    held = {};
}

void Count16Scene::putInJar(Firefly& firefly) {
    stopHint();
    // Touch stays off until the flight to the dial arrives, so no other catch can raise `counter`
    // before setProgress() reads it.
    touchEnabled = false;
    firefly.setTag(*firefly.tag() - freeTags.first + firstJarredTag);
    // `counter` is still the number caught before this one, which is the index of the next empty
    // cell; it must be raised after this line.
    firefly.setPosition(jar->toWorld(cellCentre(counter)));
    // The firefly remains a child of the game layer, so the jar's scale has to be multiplied in by
    // hand.
    firefly.setScale(1.4f * jar->scale() * firefly.scaleToFit({cellSide, cellSide}));

    ++counter;
    flyToDial(firefly.position(), {.seconds = 0.3f, .z = sparkleZ, .arrived = [this] {
                                       touchEnabled = true;
                                       setProgress(counter);
                                   }});
    if (counter == target) closeJar();
}

void Count16Scene::closeJar() {
    auto& lid = jar->add<Sprite>({lidZ}, "res/game/firefly/jar_lid.png");
    // The lid grows out of the jar's upper right corner. Its jump, its turn and its two scalings
    // (0.7 + 0.3) each last one second, so they end together.
    lid.setPosition(jar->contentSize().at(1, 1));
    lid.setRotation(90);
    lid.setScale(0);
    lid.run(after(0.3f, jumpTo(1, lidRest, 200)));
    lid.run(after(0.3f, rotateTo(1, 0)));
    lid.run(after(0.3f, scaleTo(0.7f, 1.1f), scaleTo(0.3f, 1)));
}

// For a firefly behind a button, the hand would seem to press the button.
void Count16Scene::hint() {
    if (held) return;
    // The tag may belong to a firefly already in the jar; then there is none to find, and no hand
    // is shown this time.
    const Node* firefly = gameLayer.childByTag(freeTags.first + randomBelow(freeTags.count));
    if (firefly && isInTheOpen(firefly->position())) showHand(firefly->position(), jar->position());
}

}  // namespace zentaqo
