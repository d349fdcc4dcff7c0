// The dictionaries of an XML property list, as sprite sheets and particle definitions use them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaqo {

struct PlistDict {
    std::string key;                            ///< under which its parent holds it
    std::map<std::string, std::string> values;  ///< as text; booleans are "true" and "false"
    std::vector<PlistDict> dicts;

    const PlistDict* dict(const std::string& wanted) const;
    /// Empty when absent.
    std::string text(const std::string& wanted) const;
    /// The numbers in a value such as "{{2,4},{60,80}}"; none if one of them is absurd.
    std::vector<float> numbers(const std::string& wanted) const;
    float number(const std::string& wanted, float fallback = 0) const;
};

std::optional<PlistDict> parsePlist(std::string_view xml);

}  // namespace zentaqo
