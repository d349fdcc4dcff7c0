/*
 * Turns one drag into three stages: pulling a vegetable out of its plot, carrying a free copy of
 * it, and loading that on the wagon. onTouchBegan() stores the plot and the distance of the grip;
 * pull() works from both until comeFree() sets `freeCopy`, which makes onTouchMoved() call carry()
 * instead. On release `overWagon` decides between load(), which leads to land() and the count, and
 * putBack(). A plot counts as harvested once its clipping node is gone; no separate list is kept.
 */
#include "games/count17/count17_scene.h"

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/clipping_node.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/text.h"
#include "spineextensions/sprite_frame_attachment_loader.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 17,
    .background = {.picture = "res/bg/bg_18.png"},
    .hint = {.key = "Count17Scene_help", .firstDelay = 4, .gesture = Gesture::Drag},
    .intro = {.never = IntroVehicle::Airplane},
};

constexpr std::array vegNames{"carrot", "beet", "radish"};
/// The point of each picture that lies on the soil line.
constexpr std::array<Vec2, vegNames.size()> vegAnchorPx{{{65, 165}, {94, 103}, {90, 130}}};

constexpr Place soilPlace{.z = 1};
constexpr Place tractorPlace{.z = 20, .tag = 98};
constexpr Place wagonPlace{.z = 20, .tag = 99};
constexpr Place freeCopyPlace{.z = 101, .tag = 100};
constexpr Place vegetablePlace{.z = 1, .tag = 1};  // in its plot
constexpr int plotZ = 100;
constexpr int firstPlotTag = 200;
constexpr int loadZ = -1;  // in the wagon, behind its slats

constexpr float groundLinePx = 300;
constexpr float widestPullDegrees = 70;

std::string farmPicture(const char* name) {
    return concat("res/game/farm/", name, ".png");
}

// Rows of seven, six and four make the seventeen plots. The heights are given in sixths of the
// ground's height: with groundY at 300 the rows lie at 250, 140 and 25.
std::vector<Vec2> layOutPlots(const Rect& safeArea, float groundY) {
    std::vector<Vec2> plots;
    const auto addRow = [&](float sixths, std::initializer_list<float> fractions) {
        for (const float x : fractions) plots.push_back({safeArea.at(x, 0).x, sixths / 6 * groundY});
    };
    addRow(5, {0.06f, 0.17f, 0.28f, 0.39f, 0.67f, 0.78f, 0.89f});
    addRow(2.8f, {0.09f, 0.2f, 0.31f, 0.725f, 0.835f, 0.945f});
    addRow(0.5f, {0.13f, 0.24f, 0.78f, 0.89f});
    return plots;
}

}  // namespace

// `plots` is worked out from `groundY`, so `groundY` must stay declared before it in the class.
Count17Scene::Count17Scene()
    : CountBaseScene(frame),
      groundY(background->boundingBox().y + groundLinePx * background->scale()),
      plots(layOutPlots(safeArea, groundY)) {
    preload("res/game/farm/");
    preload("res/game/intro/tractor");
}

// The field

void Count17Scene::createNewGame() {
    const auto build = [this] {
        vegType = randomBelow(vegNames.size());
        for (int plot = 0; plot < target; ++plot) plant(plot);
        driveIn();
    };
    // The 1.3 seconds are those of driveIn(), 0.5 of waiting and 0.8 of driving, so touch opens
    // when the wagon has arrived.
    run(after(0.5f, build, delay(1.3f), enableTouch()));
}

// The soil is added to the game layer itself and stays after the harvest. The vegetable sits
// inside the tagged clipping node and goes with it.
void Count17Scene::plant(int plot) {
    auto& soil = gameLayer.add<Sprite>(soilPlace, farmPicture("soil"));
    plotScale = soil.scaleForWidth(0.09f * safeArea.width);

    auto& aboveSoil = gameLayer.add<ClippingNode>({plotZ, firstPlotTag + plot}, farmPicture("stencil"));
    // The stencil stands with its lower edge on the plot's point, where the vegetable has its soil
    // line.
    aboveSoil.stencil().setAnchor({0.5f, 0});
    aboveSoil.stencil().setScale(plotScale);
    aboveSoil.stencil().setPosition(plots[plot]);

    auto& vegetable = aboveSoil.add<Sprite>(vegetablePlace, farmPicture(vegNames[vegType]));
    const Size size = vegetable.contentSize();
    // With the anchor on the soil line, the vegetable grows, leans and slides about the point
    // where it leaves the soil.
    vegetable.setAnchor({vegAnchorPx[vegType].x / size.width, vegAnchorPx[vegType].y / size.height});

    for (Sprite* growing : {&soil, &vegetable}) {
        // Soil and vegetable take the same coordinates although their parents differ, because the
        // clipping node is not moved or scaled. The touch test and comeFree() rely on that too.
        growing->setPosition(plots[plot]);
        growing->setScale(0);
        growing->run(easeBackOut(scaleTo(0.5f, plotScale)));
    }
}

void Count17Scene::driveIn() {
    convoy = Convoy::add(gameLayer, {.wagonFile = "res/game/farm/wag.skel",
                                     .wagonSkins = allWagonSkins,
                                     .groundY = 1.1f * groundY,
                                     .tractorPlace = tractorPlace,
                                     .wagonPlace = wagonPlace});
    const Action arrive = after(0.5f, moveBy(0.8f, convoy.wayToCentre));
    convoy.wagon->run(sequence(arrive, [this] { convoy.loop("Idle"); }));
    convoy.tractor->run(arrive);
}

Sprite* Count17Scene::vegetableIn(int plot) const {
    const Node* aboveSoil = gameLayer.childByTag(firstPlotTag + plot);
    return aboveSoil ? aboveSoil->childByTag<Sprite>(*vegetablePlace.tag) : nullptr;
}

// The hand takes the leaves: on the soil line nothing can be grabbed, and a pull from there would be too
// flat.
void Count17Scene::hint() {
    if (activeTouch) return;
    const Sprite* vegetable = vegetableIn(randomBelow(target));
    if (!vegetable) return;
    const SkeletonNode& wagon = *convoy.wagon;
    const Vec2 leaves = (vegetable->position() + vegetable->boundingBox().at(0.5f, 1)) * 0.5f;
    showHand(leaves, wagon.position() + Vec2{0, wagon.getRealBoundingBox().height / 2});
}

// Pulling

bool Count17Scene::onTouchBegan(const Touch& touch) {
    for (int plot = 0; plot < target; ++plot) {
        const Sprite* vegetable = vegetableIn(plot);
        if (!vegetable || !vegetable->boundingBox().contains(touch.location)) continue;
        // A grip must be above the soil line, which also keeps `grabDist` above zero.
        if (touch.location.y <= plots[plot].y) continue;
        heldIndex = plot;
        grabDist = distance(touch.location, plots[plot]);
        GameApplication::playSound(buttonSound);
        return true;
    }
    return false;
}

void Count17Scene::onTouchMoved(const Touch& touch) {
    if (freeCopy) {
        carry(touch.delta());
    } else {
        pull(touch.location);
    }
}

// The vegetable leans towards the finger and slides after it. It slips from a finger that pulls too far
// sideways or pushes it back in.
void Count17Scene::pull(Vec2 finger) {
    const Vec2 restPos = plots[heldIndex];
    const float heading = GameApplication::getAngel(finger, restPos);
    const float reach = distance(finger, restPos);
    // A heading of 0 is straight up, so 0 to 70 and 290 to 360 degrees are accepted. The second
    // test lets go once the finger is closer than three quarters of the grip's distance.
    if ((heading > widestPullDegrees && heading < 360 - widestPullDegrees) || reach < 0.75f * grabDist) {
        putBack();
        activeTouch.reset();
        return;
    }

    Sprite& vegetable = *vegetableIn(heldIndex);
    const float slide = reach - grabDist;
    vegetable.setRotation(heading);
    // Moves the vegetable by `slide` along the line to the finger. Gripped at 100 and pulled to
    // 150, it goes 50 / 150 of the way, which is 50. `reach` cannot be zero here, as the test
    // above has returned by then.
    vegetable.setPosition(restPos + (finger - restPos) * (slide / reach));
    // It is out when it has slid by the length of its root on the screen: 165 pixels for a carrot,
    // at a scale of 0.5, make 82.5.
    if (slide <= vegAnchorPx[vegType].y * plotScale) return;
    // Hidden and not removed, because putBack() shows it again if the child lets go outside the
    // wagon.
    vegetable.setVisible(false);
    comeFree(vegetable, finger);
}

// The copy belongs to the game layer, where no stencil cuts it off, and lies one step above the
// plots. It hangs upright, with its soil line point as far below the finger as the grip was.
void Count17Scene::comeFree(const Sprite& vegetable, Vec2 finger) {
    freeCopy = gameLayer.add<Sprite>(freeCopyPlace, vegetable.frame());
    freeCopy->setAnchor(vegetable.anchor());
    freeCopy->setScale(plotScale);
    freeCopy->setPosition(finger - Vec2{0, grabDist});
}

void Count17Scene::putBack() {
    Sprite& vegetable = *vegetableIn(heldIndex);
    vegetable.setPosition(plots[heldIndex]);
    vegetable.setRotation(0);
    vegetable.setVisible(true);
    if (freeCopy) freeCopy->remove();
}

// Carrying and loading

void Count17Scene::carry(Vec2 by) {
    freeCopy->shift(by);
    const bool over = convoy.wagon->getRealBoundingBox().contains(freeCopy->position());
    // Goes on only when the edge of the wagon is crossed, so the sound and the lamps do not start
    // afresh with each movement.
    if (over == overWagon) return;
    if (over) GameApplication::playSound("res/snd/tap.mp3");
    setOverWagon(over);
}

void Count17Scene::setOverWagon(bool over) {
    overWagon = over;
    const SpriteFrame lamps = Engine::current().assets().picture(farmPicture(over ? "light" : "lights"));
    spineextensions::SpriteFrameAttachmentLoader::replaceAttachment(convoy.wagon.get(), "light", lamps);
}

void Count17Scene::onTouchEnded(const Touch& /*touch*/) {
    // This also covers a vegetable still in the soil: `overWagon` can become true only in carry().
    if (!overWagon) {
        putBack();
        GameApplication::playSound("res/snd/pop.mp3");
        return;
    }
    gameLayer.childByTag(firstPlotTag + heldIndex)->remove();
    setOverWagon(false);
    stopHint();
    touchEnabled = false;
    // Emptying `freeCopy` makes the next touch begin with a pull again, while the vegetable itself
    // travels on into the wagon.
    load(*std::exchange(freeCopy, {}));
}

void Count17Scene::load(Sprite& vegetable) {
    SkeletonNode& wagon = *convoy.wagon;
    // Scale and position are converted to the wagon's units before the change of parent, so
    // nothing jumps on the screen. A scale of 0.5 in a wagon scaled by 0.8 becomes 0.625.
    vegetable.setScale(vegetable.scale() / wagon.scale());
    vegetable.setPosition(wagon.toLocal(vegetable.position()));
    vegetable.moveInto(wagon, loadZ);

    // In the wagon's units: x from -190 up to 270 and y from 360 up to 400, upper ends left out.
    const Vec2 spot{randomWholeBelow(460) - 190, randomWholeBelow(40) + 360};
    vegetable.run(sequence(jumpTo(0.5f, spot, 0.4f * H), [this, &vegetable] { land(vegetable); }));
    vegetable.run(scaleTo(0.5f, 1.2f));
    vegetable.run(rotateTo(0.5f, randomWholeBelow(30) - 15));
}

void Count17Scene::land(const Sprite& vegetable) {
    // The number is fixed at the landing. Touch opens again before the flight to the dial is over,
    // so another landing may raise `counter` in the meantime.
    flyToDial(convoy.wagon->toWorld(vegetable.position()),
              {.seconds = 0.3f, .z = 220, .arrived = [this, count = ++counter] { setProgress(count); }});
    touchEnabled = true;
}

// On narrow screens 0.7 W would leave the wagon's tail in sight.
void Count17Scene::targetReached() {
    // With W at 1000 and the wagon's right edge at 850, the way is 850 and not 700. The tractor
    // goes equally far in the same time, so the two stay together.
    const float way = std::max(0.7f * W, convoy.wagon->getRealBoundingBox().right());
    convoy.loop("Run");
    convoy.wagon->run(moveBy(1.5f, {-way, 0}));
    convoy.tractor->run(moveBy(1.5f, {-way, 0}));
}

}  // namespace zentaqo
