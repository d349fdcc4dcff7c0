/*
 * Makes a numeral in a randomly drawn colour and scales it by its measured height.
 */
#include "countscene/number_label.h"

#include "engine/random.h"

namespace zentaqo {

Label& addNumberLabel(Node& parent, int number, Vec2 position, double height) {
    const TextStyle style{
        .size = 100, .color = randomOf(labelColors), .outlineWidth = 3, .outlineColor = {180, 185, 190, 150}};
    auto& label = parent.add<Label>({.z = 1}, std::to_string(number), "fonts/Quicksand-Bold.ttf", style);
    label.setScale(preciseScaleForHeight(label, height));
    label.setPosition(position);
    return label;
}

float preciseScaleForHeight(const Node& node, double height) {
    const double own = node.contentSize().height;
    // An empty node has no height to divide by. For the rest, 50 wanted from a height of 200 gives
    // 0.25.
    return own > 0 ? static_cast<float>(height / own) : 1;
}

}  // namespace zentaqo
