#include "games/count20/count20_scene.h"

namespace zentaqo {
namespace {

constexpr std::array wagonSkins{0, 1, 7, 8, 9, 10, 11};

constexpr CountConfig frame{
    .number = 20,
    .background = {.picture = "res/bg/bg_15.png"},
    .hint = {.key = "Count20Scene_help", .firstDelay = 4, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.15f}, .wagonSkins = wagonSkins},
};

}  // namespace

Count20Scene::Count20Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
