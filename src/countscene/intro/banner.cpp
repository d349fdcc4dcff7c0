#include "app/game_application.h"
#include "countscene/intro/vehicles.h"
#include "countscene/number_label.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo::intro {
namespace {

constexpr int vehicleZ = 100;
constexpr Vec2 numberOnFlag{250, 165};

struct Banner {
    Sprite& line;
    Sprite& flag;
    Label& number;
    float way;  ///< across the screen until the flag has left it
};

/// Hangs line, flag and number behind a vehicle that is drawn heading left.
Banner hangBanner(Sprite& vehicle, Vec2 bannerPoint, const IntroStage& stage) {
    auto& line = vehicle.add<Sprite>({.z = -1}, "res/game/intro/line.png");
    auto& flag = vehicle.add<Sprite>({.z = -2}, "res/game/intro/flag.png");
    const Size lineSize = line.contentSize();
    const Size flagSize = flag.contentSize();
    const Vec2 lineEnd = bannerPoint + lineSize.at(1, 0);
    line.setPosition(bannerPoint + lineSize.at(0.5f, 0));
    flag.setPosition(lineEnd + flagSize.at(0.5f, 0));
    auto& number = addNumberLabel(vehicle, stage.number, lineEnd - flagSize.at(0, 0.5f) + numberOnFlag,
                                  0.85f * flagSize.height);

    float way = stage.view.width;
    for (const Size part : {vehicle.contentSize(), lineSize, flagSize})
        way = std::trunc(way + part.width * vehicle.scale());
    return {line, flag, number, way};
}

/// Turns the vehicle and its banner to head right. The number stays readable.
void mirror(Sprite& vehicle, const Banner& banner) {
    const float width = vehicle.contentSize().width;
    for (Sprite* picture : {&vehicle, &banner.line, &banner.flag}) picture->setFlippedX(true);
    for (Node* part : {static_cast<Node*>(&banner.line), static_cast<Node*>(&banner.flag),
                       static_cast<Node*>(&banner.number)})
        part->setPosition({width - part->position().x, part->position().y});
}

// One crossing, held halfway while the number is spoken. The draws come in a fixed order: the picture, the
// number's colour, then the side it comes from.
void towBanner(const IntroStage& stage, const BannerConfig& config, const std::string& picture,
               Vec2 bannerPoint) {
    const Size view = stage.view;
    auto& vehicle = stage.parent(config.parent).add<Sprite>({vehicleZ}, picture);
    vehicle.setScale(vehicle.scaleToFit({0.35f * view.width, config.maxHeight * view.height}));
    const float halfWidth = vehicle.boundingBox().width / 2;
    vehicle.setPosition({view.width + halfWidth, config.y * view.height});
    const Banner banner = hangBanner(vehicle, bannerPoint, stage);

    const bool fromLeft = oneIn(2);
    if (fromLeft) {
        mirror(vehicle, banner);
        vehicle.setPosition({-halfWidth, vehicle.position().y});
    }
    const Action halfWay = moveBy(moveSeconds, {(fromLeft ? banner.way : -banner.way) / 2, 0});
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
