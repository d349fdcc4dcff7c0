/*
 * Loads and saves whole files and breaks text into lines, pieces and numbers. `readLines` builds
 * on `readFile`, `split` and `trimmed`; `numbers` builds on `words` and `number`. Bad input is
 * reported by throwing through `fail`, so callers get either a complete result or an exception.
 */
#include "bake/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zentaqo::bake {

std::string readFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot read {}", file.string());
    std::ostringstream bytes;
    // An empty file marks `bytes` as failed, which is not checked, and gives an empty string.
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushes inside the check, since an error while the destructor writes out the buffer would go
    // unnoticed.
    if (!(stream << bytes << std::flush)) fail("cannot write {}", file.string());
}

std::vector<Line> readLines(const Path& file) {
    std::vector<Line> lines;
    int lineNumber = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        // Counts before blank and comment lines are dropped, so the place matches the line in the
        // file.
        ++lineNumber;
        const std::string text = trimmed(line.substr(0, line.find("//")));
        if (!text.empty())
            lines.push_back({text, fmt::format("{}:{}", file.filename().string(), lineNumber)});
    }
    return lines;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // `<=` lets a separator at the very end yield a last empty piece: `a,b,` gives three, and an
    // empty text gives one. After the last piece `start` lies past the size, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last word `end` is `npos`; searching from there finds nothing, so the loop
        // stops.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    for (size_t i = text.find(from); i != std::string::npos; i = text.find(from, i + to.size())) {
        text.replace(i, from.size(), to);
    }
    return text;
}

double number(std::string_view text) {
    // `from_chars` does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Checks that the whole text was used, which refuses `12px`, and that the value is finite, as
    // `from_chars` also reads `inf` and `nan`.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        fail("\"{}\" is not a number", text);
    }
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (const std::string& word : words(text, " ,\t\r\n")) values.push_back(number(word));
    return values;
}

std::vector<double> numbers(std::string_view text, size_t count) {
    std::vector<double> values = numbers(text);
    if (values.size() != count) fail("\"{}\" should be {} numbers", text, count);
    return values;
}

}  // namespace zentaqo::bake
