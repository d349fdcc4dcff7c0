/*
 * Picks the vehicle from the game's config and the last one stored, then hands the stage to that
 * vehicle's function.
 */
#include "countscene/intro/intro.h"

#include "app/settings.h"
#include "countscene/intro/vehicles.h"

namespace zentaqo {
namespace {

constexpr int vehicleCount = 3;

IntroVehicle chooseVehicle(const IntroConfig& config) {
    if (config.only) {
        // Storing a fixed choice as well lets the next game that draws avoid repeating it.
        if (config.storesChoice) settings().setInt(keys::lastIntroVehicle, static_cast<int>(*config.only));
        return *config.only;
    }
    // -1 matches no vehicle, so nothing is excluded.
    const int excluded = config.never ? static_cast<int>(*config.never) : -1;
    return static_cast<IntroVehicle>(drawDifferentFromLast(keys::lastIntroVehicle, vehicleCount, excluded));
}

}  // namespace

void playIntro(const IntroStage& stage, const IntroConfig& config) {
    switch (chooseVehicle(config)) {
        case IntroVehicle::Balloon:
            return intro::flyBalloon(stage, config.balloon);
        case IntroVehicle::Airplane:
            return intro::flyAirplane(stage, config.airplane);
        case IntroVehicle::Tractor:
            // The draw knows just three vehicles; a submarine runs whenever the tractor is chosen.
            if (config.submarine) return intro::diveSubmarine(stage, *config.submarine);
            return intro::driveTractor(stage, config.tractor, config.wagonSkins);
    }
}

}  // namespace zentaqo
