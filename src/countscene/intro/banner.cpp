#include "app/game_application.h"
#include "countscene/intro/vehicles.h"
#include "countscene/number_label.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo::intro {
namespace {

constexpr int vehicleZ = 100;
constexpr Vec2 numberOnFlag{250, 165};

/// Hangs line, flag and number behind a vehicle that is drawn heading left, mirrored if the vehicle is. Gives
/// the way across the screen until the flag has left it.
float hangBanner(Sprite& vehicle, Vec2 bannerPoint, const IntroStage& stage) {
    const auto place = [&](Vec2 p) {
        return vehicle.isFlippedX() ? Vec2{vehicle.contentSize().width - p.x, p.y} : p;
    };
    auto& line = vehicle.add<Sprite>({.z = -1}, "res/game/intro/line.png");
    auto& flag = vehicle.add<Sprite>({.z = -2}, "res/game/intro/flag.png");
    line.setFlippedX(vehicle.isFlippedX());
    flag.setFlippedX(vehicle.isFlippedX());

    const Size lineSize = line.contentSize();
    const Size flagSize = flag.contentSize();
    const Vec2 lineEnd = bannerPoint + lineSize.at(1, 0);
    line.setPosition(place(bannerPoint + lineSize.at(0.5f, 0)));
    flag.setPosition(place(lineEnd + flagSize.at(0.5f, 0)));
    addNumberLabel(vehicle, stage.number, place(lineEnd - flagSize.at(0, 0.5f) + numberOnFlag),
                   0.85f * flagSize.height);

    float way = stage.view.width;
    for (const Size part : {vehicle.contentSize(), lineSize, flagSize})
        way = std::trunc(way + part.width * vehicle.scale());
    return way;
}

// One crossing, held halfway while the number is spoken.
void towBanner(const IntroStage& stage, const BannerConfig& config, const std::string& picture,
               Vec2 bannerPoint) {
    const Size view = stage.view;
    auto& vehicle = stage.parent(config.parent).add<Sprite>({vehicleZ}, picture);
    vehicle.setScale(vehicle.scaleToFit({0.35f * view.width, config.maxHeight * view.height}));

    const bool fromLeft = oneIn(2);
    const float halfWidth = vehicle.boundingBox().width / 2;
    vehicle.setFlippedX(fromLeft);
    vehicle.setPosition({fromLeft ? -halfWidth : view.width + halfWidth, config.y * view.height});
    const float way = hangBanner(vehicle, bannerPoint, stage);

    const Action halfWay = moveBy(moveSeconds, {(fromLeft ? way : -way) / 2, 0});
    vehicle.run(
        timeline(stage, sequence(sound(config.sound), halfWay), sequence(sound(config.sound), halfWay)));
}

}  // namespace

void flyAirplane(const IntroStage& stage, const BannerConfig& config) {
    towBanner(stage, config, concat("res/game/intro/airplane_", randomBelow(6), ".png"), {550, 195});
}

void diveSubmarine(const IntroStage& stage, const BannerConfig& config) {
    towBanner(stage, config, "res/game/intro/submarine.png", {610, 158});
}

}  // namespace zentaqo::intro
