/*
 * Builds a tractor and wagon just outside the screen edge they enter from, and works out the move
 * that centres the pair. Both loop the same animation, and the handles are checked first because
 * either node may be gone by then.
 */
#include "countscene/convoy.h"

#include "app/game_application.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {

// The tractor is drawn facing left, the wagon facing right.
Convoy Convoy::add(Node& parent, const ConvoyPlan& plan) {
    const Size view = GameApplication::visibleSize();
    auto& tractor = parent.add<SkeletonNode>(plan.tractorPlace, "res/game/intro/tractor.json");
    auto& wagon =
        parent.add<SkeletonNode>(plan.wagonPlace, plan.wagonFile, concat("Skin_", randomOf(plan.wagonSkins)));
    tractor.setMirrored(plan.drivesRight);
    wagon.setMirrored(!plan.drivesRight);

    const float scale = tractor.scaleToFit({0.25f * view.width, 0.35f * view.height});
    tractor.setScale(scale);
    // The wagon takes the tractor's scale rather than one fitted to itself, which keeps their
    // drawn proportions. Both widths below are measured after this.
    wagon.setScale(scale);
    const float tractorWidth = tractor.getRealBoundingBox().width;
    const float wagonWidth = wagon.getRealBoundingBox().width;

    const auto beyondEdge = [&](float by) {
        return Vec2{plan.drivesRight ? -by : view.width + by, plan.groundY};
    };
    tractor.setPosition(beyondEdge(0.5f * tractorWidth));
    // The wagon overlaps the tractor by 7.5 percent of the tractor's width, so that they look
    // coupled.
    wagon.setPosition(beyondEdge(0.925f * tractorWidth + 0.5f * wagonWidth));

    const float length = 0.925f * tractorWidth - 1 + 0.95f * wagonWidth;
    // In a view 1000 wide, a tractor of 200 and a wagon of 300 give a length of 469 and a way of
    // 734.5. Driving right, the tractor's front goes from 0 to 734.5, leaving 265.5 free on either
    // side.
    const float way = (view.width + length) / 2;
    Convoy convoy{tractor, wagon, {plan.drivesRight ? way : -way, 0}};
    convoy.loop("Run");
    return convoy;
}

void Convoy::loop(const std::string& animation) const {
    if (wagon) wagon->loop(animation);
    if (tractor) tractor->loop(animation);
}

}  // namespace zentaqo
