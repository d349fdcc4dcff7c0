#include <algorithm>

#include "autoplay/players.h"

namespace zentaqo {
namespace {

std::vector<Seen<Sprite>> fromSmallToLarge(const Child& child, const std::string& prefix) {
    auto sprites = child.sprites(prefix);
    std::ranges::sort(sprites, {}, [](const auto& sprite) { return sprite->scale(); });
    return sprites;
}

}  // namespace

// Takes a dog or a bowl that waits at the bottom of the screen to the house of the same rank in size.
void playCount3(Child& child) {
    const auto houses = fromSmallToLarge(child, "res/game/dog/house_");
    for (const char* kind : {"res/game/dog/food_", "res/game/dog/dog_"}) {
        const auto items = fromSmallToLarge(child, kind);
        for (std::size_t rank = 0; rank < items.size(); ++rank) {
            const Rect box = boxOf(*items[rank]);
            if (box.y < 0 || box.y > 0.06f * child.view().height) continue;
            child.drag(box.centre(), centreOf(*houses.at(rank)));
            return child.wait(0.5f);
        }
    }
}

}  // namespace zentaqo
