#include "games/count16/count16_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 16,
    .background = {.picture = "res/bg/bg_17.png"},
    .hint = {.key = "Count16Scene_help", .firstDelay = 6, .gesture = Gesture::Drag},
    .intro = {.tractor = {.groundY = 0.2f}},
};

}  // namespace

Count16Scene::Count16Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
