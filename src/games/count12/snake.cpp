/*
 * Builds a snake from sprites in a layer and moves it. Only the head is given a crawl; follow()
 * then pulls the body parts after it, so it has to be called again as the head moves. A swallow
 * holds the head still while the parts swell in turn, then adds a new tail. All of this relies on
 * the segment list staying in order from head to tail.
 */
#include "games/count12/snake.h"

#include "app/game_application.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/text.h"

namespace zentaqo {
namespace {

constexpr int firstLength = 4;
constexpr int headZ = 90;

void face(Node& part, Vec2 point) {
    // A part already on the point has no direction to face, so it keeps its rotation.
    if (point != part.position()) part.setRotation(GameApplication::getAngel(point, part.position()));
}

}  // namespace

Snake::Snake(Node& layer, const SnakeGrid& grid, int snakeSkin)
    : layer(layer), spacing(grid.cellW), snakeSkin(snakeSkin) {
    auto& head = layer.add<Sprite>({headZ}, concat("res/game/snake/head_", snakeSkin, ".png"));
    partScale = head.scaleForHeight(1.75f * grid.cellW);
    head.setScale(partScale);
    head.setPosition(grid.centreOf(grid.cols / 2, SnakeGrid::rows / 2 - 2));
    head.setRotation(180);
    segments.push_back(&head);

    for (int k = 0; k < firstLength; ++k)
        addBodyPart(headZ - 1 - k, segments.back()->position() + Vec2{0, grid.cellH});
}

Sprite& Snake::addBodyPart(int z, Vec2 position) {
    auto& part =
        layer.add<Sprite>({z}, concat("res/game/snake/body_", snakeSkin, "_", snakeLength() % 2, ".png"));
    part.setScale(partScale);
    part.setPosition(position);
    part.setRotation(segments.back()->rotation());
    segments.push_back(&part);
    return part;
}

void Snake::crawlTo(Vec2 point, float speed, std::function<void()> arrived) {
    face(snakeHead(), point);
    snakeHead().run(sequence(moveTo(distance(point, position()) / speed, point), std::move(arrived)));
}

void Snake::follow() {
    // Runs from neck to tail, so that each part is drawn towards a leader that has already moved.
    // With a spacing of 10 and a gap of 15 the follower ends 10 behind; a shorter gap is left
    // alone.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Vec2 leader = segments[i - 1]->position();
        Sprite& follower = *segments[i];
        face(follower, leader);
        const Vec2 gap = leader - follower.position();
        if (gap.length() > spacing) follower.setPosition(leader - gap * (spacing / gap.length()));
    }
}

void Snake::swallow(std::function<void()> grown) {
    eating = true;
    snakeHead().pause();

    // Swelling and shrinking take two steps a part, so at 0.05 seconds a step part 4 starts at
    // 0.3.
    const auto bulgeReaches = [this](int part) { return 2 * stepTime * static_cast<float>(part - 1); };
    for (int part = 1; part <= snakeLength(); ++part) {
        segments[part]->run(
            after(bulgeReaches(part), scaleTo(stepTime, 1.2f * partScale), scaleTo(stepTime, partScale)));
    }
    const auto growStep = [this] { grow(); };
    const auto doneStep = [this] {
        eating = false;
        stepTime *= 0.9f;
        snakeHead().resume();
    };
    // Runs on the layer, as the head is paused. The delays are worked out here, before grow()
    // lengthens the snake.
    layer.run(
        after(bulgeReaches(snakeLength()), std::move(grown), growStep, delay(1.5f * stepTime), doneStep));
}

void Snake::grow() {
    const Sprite& tail = *segments.back();
    // The new part starts hidden under the tail at scale 0 and slides out one spacing behind it.
    Sprite& part = addBodyPart(headZ - 3 - snakeLength(), tail.position());
    part.setScale(0);
    part.run(scaleTo(1.5f * stepTime, partScale));
    part.run(moveTo(1.5f * stepTime, tail.ahead(-spacing)));
}

}  // namespace zentaqo
