/*
 * Shows a rainbow whose bands wait for their paint, with a row of paint circles below. Band i, its
 * letter and circle i share an index, and fixed tag ranges turn that index into nodes. A touch may
 * first change selectedPaint; if it also hits an unpainted band, that band is coloured when its
 * index equals selectedPaint. The constructor decodes the band pictures into silhouettes, so that
 * a hit is judged by a band's pixels and not by its box.
 */
#include "games/count07/count07_scene.h"

#include <algorithm>
#include <span>

#include "app/game_application.h"
#include "app/languages.h"
#include "countscene/appear.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 7,
    .background = {.picture = "res/bg/bg_5.png"},
    .hint = {.key = "Count7Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
};

/// Positions are in the rainbow picture's pixels.
struct Band {
    Vec2 bandPos;
    Vec2 letterPos;
    Color paint;
};

constexpr std::array<Band, Count7Scene::bandCount> bands{{
    {{611.5f, 464}, {674.5f, 774.5f}, {230, 47, 56}},
    {{612, 453}, {652.5f, 744.5f}, {242, 128, 24}},
    {{612, 437.5f}, {623.5f, 710.5f}, {247, 230, 86}},
    {{612, 423.5f}, {594.5f, 678.5f}, {109, 183, 51}},
    {{612.5f, 409}, {566.5f, 640.5f}, {53, 184, 239}},
    {{612.5f, 395}, {541.5f, 603.5f}, {58, 97, 171}},
    {{613, 381.5f}, {516.5f, 565.5f}, {153, 127, 185}},
}};

constexpr std::array latinLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                  "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
/// A digit marks a letter with a diacritic: "a1" is ă and "a2" is â.
constexpr std::array vietnameseLetters{"a", "a1", "a2", "b", "c", "d",  "d1", "e",  "e1", "g",
                                       "h", "i",  "k",  "l", "m", "n",  "o",  "o1", "o2", "p",
                                       "q", "r",  "s",  "t", "u", "u1", "v",  "x",  "y"};

// letters points into the constexpr arrays above, which last as long as the program, so an
// Alphabet may be copied and returned freely.
struct Alphabet {
    const char* framePrefix;
    std::span<const char* const> letters;
};

Alphabet alphabetOf(int language) {
    return isVietnameseLanguage(language) ? Alphabet{"vnl_", vietnameseLetters}
                                          : Alphabet{"char_", latinLetters};
}

constexpr char folder[] = "res/game/rainbow/";

constexpr int bandZ = 10;
constexpr int circleZ = 10;
constexpr int rainbowZ = 11;
constexpr int bandLetterZ = 12;
constexpr Place circleLetterPlace{.z = 1, .tag = 10};
constexpr int firstCircleTag = 100;
constexpr int firstBandLetterTag = 160;
constexpr int firstBandTag = 200;
// A band moves from tag 200 + i to 250 + i when it is painted, and that is how unpaintedBand tells
// the two states apart.
constexpr int firstPaintedBandTag = 250;

constexpr float selectedGrowth = 1.2f;

std::string bandPicture(int index) {
    return concat(folder, "rainbow_", index, ".png");
}

void fadeInAt(Node& node, Vec2 position) {
    node.setPosition(position);
    appear(node, 0.5f);
}

}  // namespace

Count7Scene::Count7Scene() : CountBaseScene(frame) {
    preload(folder);
    // Decoded now, because later the child would see the game halt.
    for (int i = 0; i < bandCount; ++i) {
        bandImages.at(i) = Silhouette(Engine::current().assets().image(bandPicture(i)).value_or(Image{}));
    }
}

void Count7Scene::createNewGame() {
    // The circles grow for 0.5 s, and selectPaint reads their scales, so touch must not start
    // earlier.
    run(after(
        0.5f, [this] { build(); }, delay(0.5f), enableTouch()));
}

void Count7Scene::build() {
    auto& rainbow = gameLayer.add<Sprite>({.z = rainbowZ}, concat(folder, "rainbow.png"));
    rainbow.setScale(rainbow.scaleToFit({0.8f * W, 0.85f * H}));
    fadeInAt(rainbow, {W / 2, rainbow.boundingBox().height / 2 + 0.15f * H});

    const Alphabet alphabet = alphabetOf(currLang);
    // The seven letters are neighbours in the alphabet: 26 Latin letters give offsets 0 to 19, and
    // 19 yields t to z.
    const int letterOffset = randomBelow(static_cast<int>(alphabet.letters.size()) - bandCount + 1);
    const auto letter = [&](int index) {
        return sheetFrame(concat(alphabet.framePrefix, alphabet.letters[letterOffset + index], ".png"));
    };
    for (int i = 0; i < bandCount; ++i) addBand(i, rainbow, letter(i));
    for (int i = 0; i < bandCount; ++i) addPaintCircle(i, letter(i));
}

void Count7Scene::addBand(int index, const Node& rainbow, const SpriteFrame& letter) {
    auto& band = gameLayer.add<Sprite>({.z = bandZ, .tag = firstBandTag + index}, bandPicture(index));
    band.setScale(rainbow.scale());
    fadeInAt(band, rainbow.toWorld(bands.at(index).bandPos));

    auto& mark = gameLayer.add<Sprite>({.z = bandLetterZ, .tag = firstBandLetterTag + index}, letter);
    mark.setScale(mark.scaleForHeight(0.025f * H));
    mark.setColor({0, 255, 0});
    fadeInAt(mark, rainbow.toWorld(bands.at(index).letterPos));
}

void Count7Scene::addPaintCircle(int index, const SpriteFrame& letter) {
    // The row spans about ten diameters, so 0.08 W keeps it within roughly 80% of the width, and
    // 0.12 H keeps even the enlarged circle, 0.144 H high, below the rainbow, which starts at 0.15
    // H.
    const float diameter = std::min(0.12f * H, 0.08f * W);
    auto& pot = gameLayer.add<Sprite>({.z = circleZ, .tag = firstCircleTag + index},
                                      concat(folder, "white_circle.png"));
    // Centres lie 1.5 diameters apart, around the middle: -4.5 for index 0, 0 for index 3, 4.5 for
    // index 6.
    pot.setPosition({W / 2 + (1.5f * static_cast<float>(index) - 4.5f) * diameter, 0.075f * H});
    pot.setColor(bands.at(index).paint);
    pot.setScale(0);
    const float growth = index == selectedPaint ? selectedGrowth : 1;
    pot.run(easeBackOut(scaleTo(0.5f, pot.scaleForHeight(growth * diameter))));

    auto& mark = pot.add<Sprite>(circleLetterPlace, letter);
    // Sized in the circle's pixels, because as its child the letter grows with it.
    mark.setScale(mark.scaleForHeight(0.55f * pot.contentSize().width));
    mark.setPosition(pot.contentSize().at(0.5f, 0.5f));
}

void Count7Scene::hint() {
    // There is no letter once the band of the selected paint is done, and then no hint.
    const Node* letter = gameLayer.childByTag(firstBandLetterTag + selectedPaint);
    if (letter && !activeTouch) showHand(letter->position());
}

void Count7Scene::onTouchEnded(const Touch& touch) {
    if (const auto chosen = otherCircleAt(touch.location)) selectPaint(*chosen);

    const auto band = unpaintedBandAt(touch.location);
    if (!band) return;
    if (*band != selectedPaint) {
        GameApplication::playSound("res/snd/pop.mp3");
        return;
    }
    stopHint();
    paintBand(*band);
    countOne();
    selectNextUnfinishedPaint();
}

std::optional<int> Count7Scene::otherCircleAt(Vec2 point) const {
    for (int i = 0; i < bandCount; ++i) {
        // The selected circle is left out because selectPaint would enlarge it a second time.
        if (i != selectedPaint && circle(i).boundingBox().contains(point)) return i;
    }
    return std::nullopt;
}

std::optional<int> Count7Scene::unpaintedBandAt(Vec2 point) const {
    // Where solid parts overlap, the band with the higher index wins; a painted band is passed
    // over, so a band that overlaps it there can still be hit.
    for (int i = bandCount - 1; i >= 0; --i) {
        const Node* band = unpaintedBand(i);
        if (band && bandImages.at(i).contains(band->toLocal(point))) return i;
    }
    return std::nullopt;
}

void Count7Scene::paintBand(int index) {
    Node& band = *unpaintedBand(index);
    band.setColor(bands.at(index).paint);
    band.setTag(firstPaintedBandTag + index);

    Node& letter = *gameLayer.childByTag(firstBandLetterTag + index);
    flyToDial(letter.position());
    letter.remove();
}

// Takes the usual size from the newly chosen circle, so index must differ from selectedPaint.
void Count7Scene::selectPaint(int index) {
    const float usualScale = circle(index).scale();
    circle(selectedPaint).setScale(usualScale);
    circle(index).setScale(selectedGrowth * usualScale);
    selectedPaint = index;
}

// Searches onward from the current paint and wraps around: from 5 it tries 6, 0, 1 and so on.
// After the last band nothing is left, and selectedPaint stays.
void Count7Scene::selectNextUnfinishedPaint() {
    for (int step = 1; step < bandCount; ++step) {
        const int next = (selectedPaint + step) % bandCount;
        if (unpaintedBand(next)) return selectPaint(next);
    }
}

Node& Count7Scene::circle(int index) const {
    return *gameLayer.childByTag(firstCircleTag + index);
}

Node* Count7Scene::unpaintedBand(int index) const {
    return gameLayer.childByTag(firstBandTag + index);
}

}  // namespace zentaqo
