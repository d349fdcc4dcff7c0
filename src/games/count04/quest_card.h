// A card of the quest bar: it shows one animal to look for, and takes it in when it is found.
#pragma once

#include "engine/sprite.h"

namespace zentaqo {

class QuestCard : public Sprite {
public:
    static constexpr char cardPicture[] = "res/game/menu/bg_quest.png";
    static constexpr char checkPicture[] = "res/game/peek/icon_check.png";
    static constexpr float jumpSeconds = 0.75f;

    QuestCard(const Sprite& animal, Size size);

    /// A copy of `animal` jumps from where that stands onto the card's picture, then runs `landed`.
    void takeIn(const Sprite& animal, float jumpHeight, Action landed);
    void tick();
    /// In scene coordinates.
    Vec2 landingPoint() const { return toWorld(portrait.position()); }

private:
    Sprite& addLikeness(const Sprite& animal, Place place);

    Sprite& portrait;
    Sprite& checkMark;
};

}  // namespace zentaqo
