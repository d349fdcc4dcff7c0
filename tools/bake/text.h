// Reading the baker's text sources, and saying what is wrong with them.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentaqo::bake {

using Path = std::filesystem::path;

// Gives up on the source at hand. The bake reports the reason and goes on with the others.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// Runs `step`, and puts `place` before the reason if it fails.
template <typename Step>
auto at(const std::string& place, const Step& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

struct Line {
    std::string text;
    std::string place;  // "dog.rig:12"
};

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

// The lines that say something, trimmed and without their `//` comments.
std::vector<Line> readLines(const Path& file);

std::string trimmed(std::string_view text);
// Trimmed pieces, the empty ones too.
std::vector<std::string> split(std::string_view text, char separator);
// The pieces that are not empty.
std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");
std::string replaced(std::string text, std::string_view from, std::string_view to);

double number(std::string_view text);
// Numbers with spaces or commas between them.
std::vector<double> numbers(std::string_view text);
std::vector<double> numbers(std::string_view text, size_t count);

}  // namespace zentaqo::bake
