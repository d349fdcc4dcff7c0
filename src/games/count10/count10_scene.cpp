#include "games/count10/count10_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 10,
    .background = {.picture = "res/bg/bg_10.png", .overhangBelow = 0, .tag = std::nullopt},
    .gameLayerZ = 50,
    .reward = {.parent = Parent::Scene},
    .hint = {.key = "Count10Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.balloon = {.parent = Parent::Scene}},
};

}  // namespace

Count10Scene::Count10Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
