#include "games/count03/count03_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 3,
    .background = {.picture = "res/bg/bg_2.png"},
    .dial = {.progressDelay = 0.4f},
    .reward = {.rewardDelay = 0.7f},
    .hint = {.key = "Count3Scene_help", .firstDelay = 4, .gesture = Gesture::Base},
    .intro = {.tractor = {.groundY = 0.225f}, .airplane = {.y = 0.65f}},
};

}  // namespace

Count3Scene::Count3Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
