/*
 * Shows a sought animal's portrait beside a grey check mark on a stretched card. takeIn() makes a
 * copy of the found animal jump onto the portrait, and tick() turns the mark green; the caller
 * times the two to match.
 */
#include "games/count04/quest_card.h"

#include "engine/actions.h"

namespace zentaqo {
namespace {

constexpr Place portraitPlace{.z = 1, .tag = 10};
constexpr Place checkPlace{.z = 1, .tag = 11};
constexpr Place jumperPlace{.z = 30};

constexpr Color soughtGrey{166, 166, 166};
constexpr Color foundGreen{0, 255, 0};

}  // namespace

QuestCard::QuestCard(const Sprite& animal, Size size)
    : Sprite(cardPicture),
      portrait(addLikeness(animal, portraitPlace)),
      checkMark(add<Sprite>(checkPlace, checkPicture)) {
    setScale(scaleToStretch(size));

    const Size card = contentSize();
    portrait.setScale(portrait.scaleToFit({0.45f * card.width, 0.8f * card.height}));
    portrait.setPosition(card.at(0.35f, 0.5f));
    checkMark.setScale(checkMark.scaleToFit({0.2f * card.width, 0.6f * card.height}));
    checkMark.setPosition(card.at(0.73f, 0.5f));
    checkMark.setColor(soughtGrey);
}

Sprite& QuestCard::addLikeness(const Sprite& animal, Place place) {
    auto& likeness = add<Sprite>(place, animal.picture());
    likeness.setFlippedX(animal.isFlippedX());
    return likeness;
}

void QuestCard::takeIn(const Sprite& animal, float jumpHeight, Action landed) {
    // The card is stretched, so the copy needs the opposite stretch to look as the animal did.
    const Vec2 sameSize{animal.scale() / scaleXY().x, animal.scale() / scaleXY().y};

    auto& jumper = addLikeness(animal, jumperPlace);
    jumper.setScale(sameSize);
    jumper.setPosition(toLocal(animal.parent()->toWorld(animal.position())));
    jumper.run(jumpTo(jumpSeconds, portrait.position(), jumpHeight));
    // Runs beside the jump; `landed` follows the scaling, 0.25 + 0.5 seconds after the start.
    jumper.run(sequence(scaleTo(0.25f, sameSize * 1.2f), scaleTo(0.5f, portrait.scale()), std::move(landed)));
}

void QuestCard::tick() {
    checkMark.setColor(foundGreen);
}

}  // namespace zentaqo
