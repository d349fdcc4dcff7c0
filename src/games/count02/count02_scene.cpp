#include "games/count02/count02_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 2,
    .background = {.picture = "res/bg/bg_1.png"},
    .hint = {.key = "Count2Scene_help", .firstDelay = 4, .gesture = Gesture::Base},
};

}  // namespace

Count2Scene::Count2Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
