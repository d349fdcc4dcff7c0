/*
 * Turns the entries under "frames" into sprite frames and leaves out malformed ones; without
 * "frames" or "metadata" the whole sheet fails.
 */
#include "engine/sprite_sheet.h"

#include "engine/plist.h"

namespace zentaqo {
namespace {

std::optional<SpriteFrame> readFrame(const PlistDict& entry) {
    const auto rect = entry.numbers("frame");
    const auto centreOffset = entry.numbers("offset");
    const auto size = entry.numbers("sourceSize");
    if (rect.size() != 4 || centreOffset.size() != 2 || size.size() != 2) return std::nullopt;
    // drawFrame divides by the source size, so one below a pixel is refused.
    if (rect[2] < 0 || rect[3] < 0 || size[0] < 1 || size[1] < 1) return std::nullopt;
    // The list gives the offset between centres, the frame wants it between bottom left corners:
    // 60 of 100 pixels kept and a centre offset of 5 give 5 + 20 = 25.
    return SpriteFrame{
        .name = entry.key,
        .rect = {rect[0], rect[1], rect[2], rect[3]},
        .rotated = entry.text("rotated") == "true",
        .offset = {centreOffset[0] + (size[0] - rect[2]) / 2, centreOffset[1] + (size[1] - rect[3]) / 2},
        .size = {size[0], size[1]}};
}

}  // namespace

std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml) {
    const auto root = parsePlist(xml);
    if (!root || !root->dict("frames") || !root->dict("metadata")) return std::nullopt;

    SpriteSheet sheet{root->dict("metadata")->text("textureFileName")};
    for (const PlistDict& entry : root->dict("frames")->dicts) {
        if (auto frame = readFrame(entry)) sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace zentaqo
