#include "games/count12/count12_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 12,
    .background = {.picture = "res/bg/bg_13.png"},
    .dial = {.z = 200},
    .hint = {.key = "Count12Scene_help", .firstDelay = 6, .gesture = Gesture::LongTap},
    .intro = {.never = IntroVehicle::Tractor},
};

}  // namespace

Count12Scene::Count12Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
