/*
 * Turns an XML property list into nested `PlistDict` values that own their text, so nothing refers
 * to the XML document afterwards. Numbers are converted only when asked for, and a malformed one
 * then looks like an absent one.
 */
#include "engine/plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace zentaqo {
namespace {

// Bounds the recursion. Dictionaries nested deeper are left out without an error.
constexpr int deepestNesting = 8;
constexpr float largestNumber = 1e6f;

PlistDict readDict(pugi::xml_node element, std::string key, int depth) {
    PlistDict dict{std::move(key)};
    for (const pugi::xml_node name : element.children("key")) {
        // A value is the element after its key. A key at the very end has none and is stored with
        // empty text.
        const pugi::xml_node value = name.next_sibling();
        const std::string_view type = value.name();
        if (type != "dict") {
            // Booleans are empty elements, so their tag name is stored as the value. A repeated
            // key keeps its last value.
            dict.values[name.child_value()] = type == "true" || type == "false" ? type : value.child_value();
        } else if (depth < deepestNesting) {
            dict.dicts.push_back(readDict(value, name.child_value(), depth + 1));
        }
    }
    return dict;
}

}  // namespace

const PlistDict* PlistDict::dict(const std::string& wanted) const {
    const auto found = std::ranges::find(dicts, wanted, &PlistDict::key);
    return found == dicts.end() ? nullptr : &*found;
}

std::string PlistDict::text(const std::string& wanted) const {
    const auto found = values.find(wanted);
    return found == values.end() ? "" : found->second;
}

std::vector<float> PlistDict::numbers(const std::string& wanted) const {
    const std::string value = text(wanted);
    std::vector<float> found;
    for (std::size_t at = 0; (at = value.find_first_not_of("{}, \t\r\n", at)) != std::string::npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(value.data() + at, value.data() + value.size(), number);
        // One bad part discards the whole value: "12px" yields 12, then fails at "px" and returns
        // nothing.
        if (error != std::errc{} || !std::isfinite(number) || std::abs(number) > largestNumber) return {};
        found.push_back(number);
        at = end - value.data();
    }
    return found;
}

float PlistDict::number(const std::string& wanted, float fallback) const {
    const auto found = numbers(wanted);
    // A value that holds several numbers, such as "{1,2}", gives the fallback as well.
    return found.size() == 1 ? found[0] : fallback;
}

std::optional<PlistDict> parsePlist(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return std::nullopt;
    return readDict(root, "", 0);
}

}  // namespace zentaqo
