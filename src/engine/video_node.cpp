/*
 * Replaces the sprite's frame whenever the stream yields a picture, and otherwise leaves the last
 * one standing.
 */
#include "engine/video_node.h"

#include "engine/engine.h"

namespace zentaqo {

VideoNode::VideoNode(const std::string& path, Size size) : Sprite(SpriteFrame{path}) {
    setContentSize(size);
    Engine& engine = Engine::current();
    stream = engine.services().media.openVideo(engine.assets().locate(path));
    if (!stream) engine.assets().noteMissing(path);
}

VideoNode::~VideoNode() = default;

void VideoNode::animate(float seconds) {
    auto image = stream ? stream->advance(seconds) : std::nullopt;
    if (!image) return;
    const Size size = contentSize();
    const PreparedImage prepared(std::move(*image));
    setFrame(SpriteFrame::of(
        std::make_shared<Texture>(Engine::current().services().renderer, prepared, picture())));
    // setFrame has just taken over the picture's own size, so the size from before is put back.
    setContentSize(size);
}

}  // namespace zentaqo
