// A node that shows one picture, anchored at its centre.
#pragma once

#include <array>
#include <string>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace zentaqo {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& path);
    explicit Sprite(SpriteFrame frame);

    /// The file's path, or the frame's name.
    const std::string& picture() const { return frame_.name; }
    const SpriteFrame& frame() const { return frame_; }
    /// A new picture brings its own size and keeps the scale.
    void setPicture(const std::string& path);
    void setFrame(SpriteFrame frame);

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    bool isFlippedX() const { return flippedX; }

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;
    /// Draws `shown` so that it fills the content size.
    void drawFrame(DrawList& list, const Transform& toWorld, const SpriteFrame& shown, Color shading) const;

private:
    SpriteFrame frame_;
    bool flippedX = false;
};

/// A frame of one of the registered sprite sheets.
SpriteFrame sheetFrame(const std::string& name);

/// Whether a frame that has a texture is drawn in its texture's drawn parts when `toWorld` maps its pixels.
bool isDrawnInParts(const SpriteFrame& frame, const Transform& toWorld);

/// The corners of a frame that has a texture. `toWorld` maps the pixels of the untrimmed picture.
std::array<Vertex, 4> frameCorners(const SpriteFrame& frame, const Transform& toWorld, Color color);

}  // namespace zentaqo
