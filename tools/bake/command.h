// Runs the programs that the baker leaves speech and encoding to.
#pragma once

#include <string>
#include <string_view>

namespace zentaqo::bake {

// Feeds `input` to a shell command and gives what it prints. Fails if the command does.
std::string runCommand(const std::string& command, std::string_view input = {});

std::string shellWord(const std::string& text);

}  // namespace zentaqo::bake
