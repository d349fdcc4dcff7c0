#include "games/count06/count06_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 6,
    .background = {.picture = "res/bg/bg_3.png"},
    .keepsGameLayer = true,
    .hint = {.key = "Count6Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.075f, .extraExit = 0.1f}},
};

}  // namespace

Count6Scene::Count6Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
