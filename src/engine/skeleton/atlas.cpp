/*
 * Parses an atlas by cutting lines off the front of a shrinking view, and works out where an
 * untrimmed picture falls among a texture's pixels. `readAtlas` takes a name, gathers the fields
 * below it, and treats them as a page if the name comes first or after a blank line, otherwise as
 * a region. The field maps hold views into the caller's text, while the returned atlas owns its
 * names. One malformed region makes the whole result nothing.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>
#include <cstdint>

namespace zentaqo::rigging {
namespace {

using Fields = std::map<std::string_view, std::string_view>;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Cuts what stands before the first `mark`, and the mark, off the front of `text`.
std::string_view takeUntil(char mark, std::string_view& text) {
    const std::string_view front = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return trimmed(front);
}

/// The "key: value" lines that follow a page's or a region's name.
Fields takeFields(std::string_view& text) {
    Fields fields;
    // `text` moves on to `rest` only after a line with a colon was stored, so the line that ends
    // the fields stays in place for `readAtlas` to take as the next name.
    for (std::string_view rest = text;; text = rest) {
        std::string_view line = takeUntil('\n', rest);
        if (line.find(':') == std::string_view::npos) return fields;
        const std::string_view key = takeUntil(':', line);
        fields[key] = trimmed(line);
    }
}

std::optional<float> wholeNumber(std::string_view text) {
    // Numbers beyond sixteen bits, empty text and trailing characters give nothing.
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Vec2> pairOfNumbers(std::string_view text) {
    const auto x = wholeNumber(takeUntil(',', text));
    const auto y = wholeNumber(trimmed(text));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<int> quarterTurns(std::string_view text) {
    if (text == "false" || text == "0") return 0;
    if (text == "true" || text == "90") return 1;
    if (text == "180") return 2;
    if (text == "270") return 3;
    return std::nullopt;
}

std::optional<PackedPicture> readPicture(Fields& fields) {
    const auto turns = quarterTurns(fields["rotate"]);
    const auto corner = pairOfNumbers(fields["xy"]);
    const auto kept = pairOfNumbers(fields["size"]);
    const auto whole = pairOfNumbers(fields["orig"]);
    const auto offset = pairOfNumbers(fields["offset"]);
    if (!turns || !corner || !kept || !whole || !offset) return std::nullopt;
    if (kept->x < 0 || kept->y < 0 || whole->x <= 0 || whole->y <= 0) return std::nullopt;
    return PackedPicture{{corner->x, corner->y, kept->x, kept->y}, *turns, *offset, {whole->x, whole->y}};
}

}  // namespace

Transform PackedPicture::toPixels() const {
    // The offset counts from the bottom while pixels count from the top. An untrimmed 10 by 8
    // picture, cut to 6 by 4 at offset (1, 2), gets the origin (-1, 2 + 4 - 8) = (-1, -2).
    Transform map{{size.width, 0}, {0, size.height}, {-offset.x, offset.y + rect.height - size.height}};
    for (int turn = 0; turn < quarterTurns; ++turn) {
        // A point (x, y) goes to (y, width - x), with the width of the picture as turned so far: 6
        // by 4 is 4 wide after one turn, so the second turn uses the height.
        const float width = turn % 2 == 0 ? rect.width : rect.height;
        map = Transform{{0, -1}, {1, 0}, {0, width}} * map;
    }
    map.origin += rect.origin();
    return map;
}

Rect PackedPicture::pixels() const {
    return quarterTurns % 2 == 0 ? rect : Rect{rect.x, rect.y, rect.height, rect.width};
}

std::optional<Atlas> readAtlas(std::string_view text) {
    Atlas atlas;
    bool startsPage = true;
    while (!text.empty()) {
        const std::string_view name = takeUntil('\n', text);
        if (name.empty()) {
            startsPage = true;
            continue;
        }
        Fields fields = takeFields(text);
        if (startsPage) {
            if (!fields.contains("format")) return std::nullopt;
            atlas.pages.emplace_back(name);
            startsPage = false;
            continue;
        }
        const auto picture = readPicture(fields);
        if (!picture) return std::nullopt;
        // The first name is taken as a page, so the page number is at least 0. `emplace` keeps the
        // first of two regions with one name.
        atlas.regions.emplace(name, Atlas::Region{static_cast<int>(atlas.pages.size()) - 1, *picture});
    }
    return atlas;
}

}  // namespace zentaqo::rigging
