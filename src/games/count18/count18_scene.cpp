#include "games/count18/count18_scene.h"

namespace zentaqo {
namespace {

constexpr CountConfig frame{
    .number = 18,
    .keepsGameLayer = true,
    .dial = {.parent = Parent::Scene, .z = 200},
    .reward = {.parent = Parent::Scene, .z = 220},
    .hint = {.key = "Count18Scene_help",
             .firstDelay = 4,
             .gesture = Gesture::ShortTap,
             .parent = Parent::Scene},
    .intro = {.never = IntroVehicle::Tractor,
              .balloon = {.parent = Parent::Scene},
              .airplane = {.parent = Parent::Scene}},
};

}  // namespace

Count18Scene::Count18Scene() : CountBaseScene(frame) {}

}  // namespace zentaqo
