#include "games/count13/count13_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 13,
    .background = {.picture = "res/bg/bg_11.png"},
    .nextButtonTop = 0.75f,
    .dial = {.maxSize = {1, 0.25f}},
    .hint = {.key = "Count13Scene_help", .firstDelay = 6, .gesture = Gesture::RisingTap},
};

}  // namespace

Count13Scene::Count13Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
