#include "games/count01/count01_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 1,
    .background = {.picture = "res/bg/bg_19.png", .overhangBelow = 0},
    .hint = {.key = "Count1Scene_help", .firstDelay = 4, .gesture = Gesture::Tap},
    .intro = {.tractor = {.groundY = 0.15f}},
};

}  // namespace

Count1Scene::Count1Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
