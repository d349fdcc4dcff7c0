#include "games/count04/count04_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 4,
    .gameLayerZ = 10,
    .keepsGameLayer = true,
    .dial = {.parent = Parent::Scene},
    .reward = {.parent = Parent::Scene, .dimParent = Parent::Scene},
    .hint = {.key = "Count4Scene_help", .firstDelay = 6, .gesture = Gesture::Tap},
    .intro =
        {.only = IntroVehicle::Balloon,
         .balloon = {.parent = Parent::Scene, .maxSize = {0.35f, 0.725f}, .stopY = 0.55f, .exitY = 1.1f}},
};

}  // namespace

Count4Scene::Count4Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
