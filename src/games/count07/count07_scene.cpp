#include "games/count07/count07_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 7,
    .background = {.picture = "res/bg/bg_5.png"},
    .hint = {.key = "Count7Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
};

}  // namespace

Count7Scene::Count7Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
