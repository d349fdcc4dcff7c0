#include "games/count17/count17_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 17,
    .background = {.picture = "res/bg/bg_18.png"},
    .hint = {.key = "Count17Scene_help", .firstDelay = 4, .gesture = Gesture::Drag},
    .intro = {.never = IntroVehicle::Airplane},
};

}  // namespace

Count17Scene::Count17Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
