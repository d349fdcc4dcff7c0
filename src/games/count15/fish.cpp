/*
 * Moves a fish through its three states: swimming, hanging and jumping. The tagged crossing move
 * doubles as the record of the first, so isSwimming() holds as long as that action runs. hangOn()
 * copies the hook's pose for one moment and has to be called again whenever the hook moves.
 */
#include "games/count15/fish.h"

#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr int swimActionTag = 10;
/// The bone and the slot of the air bubble.
constexpr char bubble[] = "char";

}  // namespace

Fish::Fish(int kind, Size view, float ceiling)
    : SkeletonNode(concat("res/game/fishing/fish_", kind, ".skel")) {
    setItemIndex(kind);
    loop("Swim");
    setIdleEB("Swim");
    setScale(scaleForHeight((randomBelow(100) / 1000.f + 0.1f) * view.height));

    const Size size = getRealBoundingBox().size();
    const float y = randomWholeBelow(ceiling - size.height) + size.height / 2;
    const bool fromLeft = randomBelow(2) == 1;
    setPosition({fromLeft ? -0.2f * size.width : view.width + 0.2f * size.width, y});
    if (fromLeft) {
        setMirrored(true);
        setBoneScaleX(bubble, -1);
    }

    // The crossing is 1.5 view widths in 10 to 19.9 seconds: in a view 1000 wide, about 75 to 150
    // units a second.
    const float way = (fromLeft ? 1.5f : -1.5f) * view.width;
    const float seconds = randomBelow(100) / 10.f + 10;
    velocity = way / seconds;
    run(moveBy(seconds, {way, 0}), swimActionTag);
}

bool Fish::isSwimming() const {
    return hasAction(swimActionTag);
}

void Fish::hangOn(const Node& hook) {
    setPosition(hook.toWorld({8, 15}));
    setRotation(hook.rotation() + headUp());
}

void Fish::jumpInto(Vec2 bucket, float height) {
    clearAttachment(bubble);
    run(rotateTo(jumpSeconds, -headUp()));
    run(scaleTo(jumpSeconds, 0.1f * scale()));
    run(jumpTo(jumpSeconds, bucket, height));
}

}  // namespace zentaqo
