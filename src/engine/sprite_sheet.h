// Reads the ".plist" frame list of a sprite sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace zentaqo {

struct SpriteSheet {
    std::string textureFile;          ///< beside the frame list
    std::vector<SpriteFrame> frames;  ///< still without their texture
};

std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml);

}  // namespace zentaqo
