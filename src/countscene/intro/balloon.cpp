#include "countscene/intro/vehicles.h"
#include "countscene/number_label.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo::intro {

// It rises along one slanted line through the middle of the screen. The draws come in a fixed order: the
// picture, the slant, its side, then the number's colour.
void flyBalloon(const IntroStage& stage, const BalloonConfig& config) {
    const Size view = stage.view;
    auto& balloon =
        stage.parent(config.parent)
            .add<Sprite>({config.z}, concat("res/game/intro/air_balloon_", randomBelow(7), ".png"));
    balloon.setScale(
        balloon.scaleToFit({config.maxSize.width * view.width, config.maxSize.height * view.height}));

    const float reach = randomWholeBelow(view.width / 3);
    const Vec2 slant{oneIn(2) ? -reach : reach, balloon.boundingBox().height / 2};
    balloon.setPosition(view.at(0.5f, 0) - slant);
    addNumberLabel(balloon, stage.number, {136, 320}, 0.225f * balloon.contentSize().height);

    balloon.run(timeline(stage, moveTo(moveSeconds, view.at(0.5f, config.stopY)),
                         moveTo(moveSeconds, view.at(0.5f, config.exitY) + slant)));
}

}  // namespace zentaqo::intro
