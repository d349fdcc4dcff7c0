// Writes XML property lists, the form of frame lists and particle definitions.
#pragma once

#include <string>

namespace zentaqo::bake::plist {

// Each of these gives one entry of a dictionary; entries are joined with +.
std::string text(const std::string& key, const std::string& value);
std::string real(const std::string& key, double value);
std::string integer(const std::string& key, int value);
std::string flag(const std::string& key, bool value);
std::string dictionary(const std::string& key, const std::string& entries);

std::string document(const std::string& entries);

}  // namespace zentaqo::bake::plist
