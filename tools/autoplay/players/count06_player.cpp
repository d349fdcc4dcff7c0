#include <algorithm>

#include "autoplay/players.h"

namespace zentaqo {

// Takes a waiting baby by its chest to the middle of an empty cabin.
void playCount6(Child& child) {
    const auto cabins = child.sprites("res/game/wheel/wheel_box_");
    const auto empty =
        std::ranges::find_if(cabins, [](const auto& cabin) { return cabin->children().empty(); });
    if (empty == cabins.end()) return;
    for (const auto& baby : child.skeletons("res/anim/items/baby")) {
        const bool seated = dynamic_cast<const Sprite*>(baby->parent()) != nullptr;
        if (!seated) return child.drag(boxOf(*baby).at(0.5f, 0.3f), centreOf(**empty));
    }
}

}  // namespace zentaqo
