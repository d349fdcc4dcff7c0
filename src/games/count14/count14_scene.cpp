#include "games/count14/count14_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 14,
    .background = {.picture = "res/bg/bg_19.png"},
    .nextButtonTop = 1,
    .dial = {.maxSize = {0.16f, 0.3f}},
    .hint = {.key = "Count14Scene_help", .firstDelay = 4, .gesture = Gesture::DragAndBack},
    .intro = {.tractor = {.groundY = 0.12f}},
};

}  // namespace

Count14Scene::Count14Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
