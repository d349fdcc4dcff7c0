/*
 * Runs a hide and seek in a landscape that pans up and down. The constructor picks the next level
 * and fills gameLayer with scenery and animals; createNewGame() then raises a bar with one card
 * per animal. A touch pans the layer, or, if the finger hardly moved, looks for a hidden animal
 * under it. find() retags that animal, sends a copy to its card, and counts it when the copy has
 * landed.
 */
#include "games/count04/count04_scene.h"

#include <algorithm>

#include "app/game_application.h"
#include "app/settings.h"
#include "countscene/held_item.h"
#include "engine/actions.h"
#include "engine/layers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "games/count04/quest_card.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 4,
    .gameLayerZ = 10,
    .keepsGameLayer = true,
    .dial = {.parent = Parent::Scene},
    .reward = {.parent = Parent::Scene, .dimParent = Parent::Scene},
    .hint = {.key = "Count4Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro =
        {.only = IntroVehicle::Balloon,
         .balloon = {.parent = Parent::Scene, .maxSize = {0.35f, 0.725f}, .stopY = 0.55f, .exitY = 1.1f}},
};

constexpr char levelKey[] = "save_currLevel";
constexpr char questBarPicture[] = "res/game/menu/bg_bottom.png";
constexpr char foundSound[] = "res/snd/yay.mp3";

constexpr int particlesZ = 11;
constexpr int questBarZ = 12;
constexpr int cardZ = 13;
constexpr int veilZ = 30;
constexpr int sparkleZ = 120;

// Animals and cards share the numbers from 100 without clashing, since the animals are children of
// gameLayer and the cards of the scene.
constexpr int firstCardTag = 100;
constexpr int firstHiddenTag = 100;
constexpr int firstFoundTag = 120;

/// The levels come in turn, whatever the store holds.
int takeNextLevel() {
    // C++ remainders keep the sign, hence the added count: the default -1 gives (-1 + 5 + 1) % 5 =
    // 0, and a stored 4 wraps round to 0 as well.
    const int level =
        (settings().getInt(levelKey, -1) % hidingLevelCount + hidingLevelCount + 1) % hidingLevelCount;
    settings().setInt(levelKey, level);
    return level;
}

/// `pivot` is a pixel of the plant's picture, which stays where it is.
void swayAbout(Sprite& plant, Vec2 pivot) {
    constexpr int reach = 5;  // degrees to either side
    const Size size = plant.contentSize();
    plant.setAnchor({pivot.x / size.width, pivot.y / size.height});
    // Moving the anchor would move the picture, so this shifts it back. In a 200 by 100 picture at
    // scale 2, pivot (50, 0) lies (-50, -50) from the centre and the shift is (-100, -100).
    // Position and scale must be set already.
    plant.shift((pivot - size.at(0.5f, 0.5f)) * plant.scale());

    plant.setRotation(randomBelow(2 * reach + 1) - reach);
    const float seconds = 0.5f + randomBelow(150) / 100.f;
    // The first swing goes to the side opposite the starting tilt, so it covers at least 5
    // degrees.
    const float firstSide = plant.rotation() >= 0 ? -reach : reach;
    plant.run(repeatForever(sequence(rotateTo(seconds, firstSide), rotateTo(seconds, -firstSide))));
}

}  // namespace

// Set-up

Count4Scene::Count4Scene() : CountBaseScene(frame), level(takeNextLevel()) {
    addVeil();
    addLandscape();
    // Needs the scale and corner that addLandscape() has just worked out.
    hideAnimals();
    addParticles();
    for (const char* file : {questBarPicture, QuestCard::cardPicture, QuestCard::checkPicture, foundSound})
        preload(file);
}

// It dulls the landscape while the intro's balloon is in front of it.
void Count4Scene::addVeil() {
    add<ColorLayer>({veilZ}, Color{100, 100, 100, 75}, visibleSize).run(after(4.6f, fadeOut(1)));
}

std::string Count4Scene::levelPicture(const std::string& part) const {
    return concat("res/game/peek/level", level + 1, "_", part, ".png");
}

void Count4Scene::addLandscape() {
    const HidingLevel& table = hidingLevels.at(level);
    auto& back = gameLayer.add<Sprite>({table.bgLayerZ[0]}, levelPicture("bg_0"));
    auto& front = gameLayer.add<Sprite>({table.bgLayerZ[1]}, levelPicture("bg_1"));

    bgScale = back.scaleForWidth(W);
    const float height = bgScale * back.contentSize().height;
    for (Sprite* picture : {&back, &front}) {
        picture->setScale(bgScale);
        picture->setPosition({W / 2, H - height / 2});
    }
    landscapeCorner = {0, H - height};
    // With H at 1000 and a landscape 1400 high, the layer may move from 0, where the landscape's
    // top meets the screen's top, to 600, where its foot stands at 200.
    panLimit = height - 0.8f * H;
    gameLayer.setPosition({0, panLimit / 2});

    for (int index = 0; const SceneryObject& object : table.objects) addScenery(object, index++);
}

void Count4Scene::addScenery(const SceneryObject& object, int index) {
    auto& picture = gameLayer.add<Sprite>({object.objectZ}, levelPicture(concat(index)));
    picture.setScale(bgScale);
    picture.setPosition(layerPoint(object.objectPos));
    if (object.objectPivot) swayAbout(picture, *object.objectPivot);
}

void Count4Scene::hideAnimals() {
    const auto spots = hidingLevels.at(level).spots;
    // Each spot is drawn at most once, so a level must list at least `target` of them.
    const std::vector<int> chosenSpots = randomDistinct(target, static_cast<int>(spots.size()));
    for (int index = 0; index < target; ++index) {
        const HidingSpot& spot = spots[chosenSpots[index]];
        auto& animal = gameLayer.add<Sprite>({spot.spotZ, firstHiddenTag + index},
                                             concat("res/game/peek/img/", spot.spotAnimal, ".png"));
        animal.setFlippedX(spot.spotFlipX);
        animal.setScale(animal.scaleForWidth(spot.spotSize * bgScale));
        animal.setPosition(layerPoint(spot.spotPos));
    }
}

void Count4Scene::addParticles() {
    add<ParticleSystem>({particlesZ}, "res/effect/leaf.plist").setPosition({W / 2, H});
    add<ParticleSystem>({particlesZ}, "res/effect/firefly.plist").setPosition({W / 2, 0.2f * H});
}

// The play

void Count4Scene::createNewGame() {
    const auto build = [this] { raiseQuestBar(); };
    // The bar takes 0.5 seconds and the layer's slide 1 more, so touch opens just as the slide
    // ends and no drag competes with it.
    run(after(0.5f, build, delay(1.5f), enableTouch()));
}

void Count4Scene::raiseQuestBar() {
    const float barHeight = 0.2075f * H;
    const Tween rise = moveBy(0.5f, {0, barHeight});

    auto& bar = add<Sprite>({questBarZ}, questBarPicture);
    bar.setScale(bar.scaleToStretch({1.015f * W, barHeight}));
    bar.setPosition({W / 2, -barHeight / 2});
    bar.run(rise);

    const Size cardSize{0.25f * safeArea.width, 0.96f * barHeight};
    for (int index = 0; index < target; ++index) {
        auto& card = add<QuestCard>({cardZ, firstCardTag + index}, *hiddenAnimal(index), cardSize);
        card.setPosition(safeArea.origin() + Vec2{(index + 0.5f) * cardSize.width, -barHeight / 2});
        card.run(rise);
    }
    gameLayer.run(after(0.5f, moveTo(1, {0, panLimit})));
}

Sprite* Count4Scene::hiddenAnimal(int index) const {
    return gameLayer.childByTag<Sprite>(firstHiddenTag + index);
}

void Count4Scene::hint() {
    if (activeTouch) return;
    for (int index = 0; index < target; ++index) {
        const Sprite* animal = hiddenAnimal(index);
        if (animal && isInSight(*animal)) return showHand(animal->position());
    }
}

bool Count4Scene::isInSight(const Sprite& animal) const {
    const Vec2 point = gameLayer.toWorld(animal.position());
    // The lower limit keeps clear of the quest bar, which is 0.2075 H high.
    return point.y > 0.25f * H && point.y < 0.95f * H && isInTheOpen(point);
}

bool Count4Scene::onTouchBegan(const Touch& /*touch*/) {
    maxDrag = 0;
    return true;
}

void Count4Scene::onTouchMoved(const Touch& touch) {
    const float y = gameLayer.position().y + touch.delta().y;
    gameLayer.setPosition({0, std::min(std::max(y, 0.f), panLimit)});
    // Keeps the farthest distance, not the last, so a finger that pans away and comes back is
    // still no tap.
    maxDrag = std::max(maxDrag, std::abs(touch.location.y - touch.start.y));
}

void Count4Scene::onTouchEnded(const Touch& touch) {
    const bool panned = maxDrag > 0.02f * H;
    if (panned) return;
    if (const auto index = indexAt(gameLayer, {firstHiddenTag, target}, gameLayer.toLocal(touch.location)))
        find(*index);
}

void Count4Scene::find(int index) {
    Sprite& animal = *hiddenAnimal(index);
    QuestCard& card = *childByTag<QuestCard>(firstCardTag + index);

    stopHint();
    GameApplication::playSound(foundSound);
    sparkleAt(gameLayer.toWorld(animal.position()), sparkleZ);
    touchEnabled = false;
    // The animal is hidden, not removed, because takeIn() below still reads its place, scale and
    // picture. The new tag puts it out of reach of hiddenAnimal() and indexAt().
    animal.setVisible(false);
    animal.setTag(firstFoundTag + index);

    const auto flight = [this, &card] { flyToDial(card.landingPoint()); };
    // These steps run after the copy has landed: touch, switched off above, returns 0.3 seconds
    // after the flight starts, and then the animal is counted.
    card.takeIn(animal, 0.3f * H, sequence(flight, delay(0.3f), enableTouch(), [this] { countOne(); }));
    gameLayer.run(after(QuestCard::jumpSeconds, [&card] { card.tick(); }));
}

}  // namespace zentaqo
