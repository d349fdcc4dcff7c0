#include "games/count19/count19_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 19,
    .background = {.picture = "res/bg/bg_14.png"},
    .hint = {.key = "Count19Scene_help", .firstDelay = 6, .gesture = Gesture::QuickTap},
    .intro = {.never = IntroVehicle::Tractor},
};

}  // namespace

Count19Scene::Count19Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
