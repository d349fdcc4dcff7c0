#include "games/count15/count15_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 15,
    .gameLayerZ = 30,
    .dial = {.parent = Parent::Scene},
    .reward = {.parent = Parent::Scene, .z = 200},
    .hint = {.key = "Count15Scene_help", .firstDelay = 6, .gesture = Gesture::QuickDrag},
    .intro = {.never = IntroVehicle::Balloon,
              .airplane = {.maxHeight = 0.275f, .y = 0.825f},
              .submarine = BannerConfig{.maxHeight = 0.25f, .y = 0.275f, .sound = "res/snd/submarine.mp3"}},
};

}  // namespace

Count15Scene::Count15Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
