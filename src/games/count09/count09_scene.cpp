#include "games/count09/count09_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 9,
    .background = {.picture = "res/bg/bg_8.png", .tag = std::nullopt},
    .gameLayerZ = 20,
    .hint = {.key = "Count9Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro = {.never = IntroVehicle::Tractor, .balloon = {.parent = Parent::Scene, .z = 111}},
};

}  // namespace

Count9Scene::Count9Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
