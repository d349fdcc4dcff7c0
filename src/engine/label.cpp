#include "engine/label.h"

#include "engine/engine.h"

namespace zentaqo {
namespace {

/// Pixels a unit. Labels are shown well above their font size, and would blur at one.
constexpr int density = 2;

}  // namespace

Label::Label(const std::string& text, std::string font, const TextStyle& style)
    : Sprite(SpriteFrame{}), font(std::move(font)), style(style) {
    this->style.size *= density;
    this->style.outlineWidth *= density;
    setText(text);
}

void Label::setText(const std::string& text) {
    text_ = text;
    Engine& engine = Engine::current();
    auto image = engine.services().media.renderText(engine.assets().locate(font), text, style);
    if (!image) {
        engine.assets().noteMissing(font);
        return setFrame({});
    }
    const PreparedImage prepared(std::move(*image));
    setFrame(SpriteFrame::of(std::make_shared<Texture>(engine.services().renderer, prepared, font)));
    setContentSize({prepared.fullSize.width / density, prepared.fullSize.height / density});
}

}  // namespace zentaqo
