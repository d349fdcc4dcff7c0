/*
 * Grows a bubble from scale 0 past its full size and back, and swaps the picture in it while that
 * is faded out; showWish has to come before changeWish, which works on the child it adds.
 */
#include "countscene/wish_bubble.h"

#include "engine/actions.h"

namespace zentaqo {
namespace {

constexpr Place wishPlace{.z = 1, .tag = 1};

}  // namespace

WishBubble::WishBubble(const std::string& path) : Sprite(path) {
    setScale(0);
}

void WishBubble::openAfter(float seconds, float fullScale) {
    run(after(seconds, easeBackOut(scaleTo(0.5f, fullScale))));
}

void WishBubble::showWish(const std::string& picture, Vec2 centre, float heightShare) {
    wish = add<Sprite>(wishPlace, picture);
    wish->setScale(wish->scaleForHeight(heightShare * contentSize().height));
    wish->setPosition(centre);
}

void WishBubble::changeWish(const std::string& picture) {
    // Holds its own copy of the path, since the step runs a quarter of a second after this call.
    const auto change = [this, picture] { wish->setPicture(picture); };
    wish->run(sequence(fadeOut(0.25f), change, fadeIn(0.25f)));
}

}  // namespace zentaqo
