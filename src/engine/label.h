// One line of text in a TTF font, anchored at its centre.
#pragma once

#include <string>

#include "engine/services.h"
#include "engine/sprite.h"

namespace zentaqo {

class Label : public Sprite {
public:
    Label(const std::string& text, std::string font, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

private:
    std::string text_;
    std::string font;
    TextStyle style;
};

}  // namespace zentaqo
