#include "games/count08/count08_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 8,
    .background = {.picture = "res/bg/bg_7.png", .overhangBelow = 0.62f},
    .hint = {.key = "Count8Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.never = IntroVehicle::Balloon},
};

}  // namespace

Count8Scene::Count8Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
