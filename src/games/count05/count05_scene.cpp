#include "games/count05/count05_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 5,
    .background = {.picture = "res/bg/bg_4.png"},
    .hint = {.key = "Count5Scene_help", .firstDelay = 6, .gesture = Gesture::Base},
    .intro = {.only = IntroVehicle::Tractor, .storesChoice = false, .submarine = BannerConfig{}},
};

}  // namespace

Count5Scene::Count5Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
