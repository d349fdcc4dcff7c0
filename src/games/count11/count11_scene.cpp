#include "games/count11/count11_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 11,
    .background = {.picture = "res/bg/bg_12.png"},
    .keepsGameLayer = true,
    .hint = {.key = "Count11Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro = {.never = IntroVehicle::Airplane, .tractor = {.z = 2, .extraExit = 0.1f}},
};

}  // namespace

Count11Scene::Count11Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
