/*
 * Turns a frame into textured quads that fill the node's content size. setFrame stores the frame
 * and resets the content size to the untrimmed picture's; drawFrame then maps picture pixels to
 * the node and on to the world. There, isDrawnInParts chooses between a single quad and one for
 * each drawn part, and frameCorners computes the vertices either way.
 */
#include "engine/sprite.h"

#include <cmath>

#include "engine/engine.h"

namespace zentaqo {

Sprite::Sprite(const std::string& path) : Sprite(Engine::current().assets().picture(path)) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

void Sprite::setPicture(const std::string& path) {
    setFrame(Engine::current().assets().picture(path));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.size);
}

void Sprite::draw(DrawList& list, const Transform& toWorld) const {
    drawFrame(list, toWorld, frame_, shade());
}

void Sprite::drawFrame(DrawList& list, const Transform& toWorld, const SpriteFrame& shown,
                       Color shading) const {
    if (!shown.texture || shading.a == 0) return;
    const Size size = contentSize();
    // Scales picture pixels to the content size, and mirrors by a negative scale plus a shift: for
    // a picture 100 wide in a node 200 wide, x = 0 goes to 200 and x = 100 to 0.
    const Transform fill{{(flippedX ? -size.width : size.width) / shown.size.width, 0},
                         {0, size.height / shown.size.height},
                         {flippedX ? size.width : 0, 0}};
    const Blend blend = shown.texture->isOpaque() && shading.a == 255 ? Blend::Opaque : Blend::Normal;
    const Transform map = toWorld * fill;
    if (!isDrawnInParts(shown, map)) {
        list.addQuad(shown.texture->gpu(), blend, frameCorners(shown, map, shading));
        return;
    }
    for (const Rect& part : shown.texture->drawnParts()) {
        SpriteFrame piece = shown;
        piece.rect = part;
        // Texture rows count down but offsets count up from the bottom: in a frame 100 high, a
        // part 64 high at its top starts 100 - 64 = 36 further up.
        piece.offset += Vec2{part.x - shown.rect.x, shown.rect.top() - part.top()};
        list.addQuad(shown.texture->gpu(), blend, frameCorners(piece, map, shading));
    }
}

// Parts that meet along an edge cover each pixel once only if the edge is upright or level, and their margins
// suffice while a pixel of the picture spans a quarter of a view unit or more.
bool isDrawnInParts(const SpriteFrame& frame, const Transform& toWorld) {
    constexpr float smallestScale = 0.25f;
    return !frame.texture->drawnParts().empty() && !frame.rotated &&
           frame.rect == frame.texture->drawnArea() && toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0 &&
           std::abs(toWorld.xAxis.x) >= smallestScale && std::abs(toWorld.yAxis.y) >= smallestScale;
}

SpriteFrame sheetFrame(const std::string& name) {
    return Engine::current().assets().frame(name);
}

std::array<Vertex, 4> frameCorners(const SpriteFrame& frame, const Transform& toWorld, Color color) {
    const Size size = frame.rect.size();
    const auto corner = [&](float fx, float fy) {
        const Vec2 p = size.at(fx, fy);
        // `size` is from before turning, so a rotated 30 x 50 frame takes up 50 x 30 in the
        // texture; its top left corner, p = (0, 50), is found at (50, 0).
        const Vec2 inTexture = frame.rotated ? Vec2{p.y, p.x} : Vec2{p.x, size.height - p.y};
        return Vertex{toWorld.apply(frame.offset + p), frame.texture->uv(frame.rect.origin() + inTexture),
                      color};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace zentaqo
