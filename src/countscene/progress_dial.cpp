/*
 * Shows the count as a numeral and as a full bar that a turning stencil uncovers over an empty
 * one. The constructor builds the layers and fades them in; `show` then just turns the stencil and
 * changes the text.
 */
#include "countscene/progress_dial.h"

#include "countscene/number_label.h"
#include "engine/actions.h"
#include "engine/clipping_node.h"
#include "engine/text.h"

namespace zentaqo {

ProgressDial::ProgressDial(Vec2 corner, double height) : Sprite(concat(folder, "progress.png")) {
    const Size size = contentSize();
    setAnchor({1, 1});
    setScale(preciseScaleForHeight(*this, height));
    setPosition(corner);

    // The stencil starts beside the dial and sweeps over it, turning about the dial's corner.
    auto& clip = add<ClippingNode>({.z = -1}, concat(folder, "stencil.png"));
    progressStencil = &clip.stencil();
    // The stencil's top left corner is pinned to the dial's top right one, so at rotation 0 it
    // covers nothing of the bar.
    progressStencil->setAnchor({0, 1});
    progressStencil->setPosition(size.at(1, 1));

    auto& fullBar = clip.add<Sprite>({.z = 1}, concat(folder, "progress_10.png"));
    auto& emptyBar = add<Sprite>({.z = -2}, concat(folder, "progress_0.png"));
    fullBar.setPosition(size.at(0.5f, 0.5f));
    emptyBar.setPosition(size.at(0.5f, 0.5f));
    countLabel = &addNumberLabel(*this, 0, {250, 250}, 0.63 * size.height);

    for (Node* part : std::initializer_list<Node*>{this, &fullBar, &emptyBar, countLabel}) {
        part->setOpacity(0);
        part->run(fadeIn(0.5f));
    }
}

void ProgressDial::show(int count, int target) {
    // A quarter turn is the whole bar: 3 of 10 gives 27 degrees, 10 of 10 gives 90. `target` must
    // not be 0.
    progressStencil->setRotation(static_cast<float>(count * 90.0 / target));
    countLabel->setText(std::to_string(count));
}

}  // namespace zentaqo
