/*
 * Reads a table into rows that keep only their filled cells, each paired with its heading. Lookup
 * by heading and grouping both rest on this: a cell left blank and a column that doesn't exist
 * look the same, as an empty string.
 */
#include "bake/table.h"

#include <algorithm>
#include <span>

namespace zentaqo::bake {

std::string Row::operator[](std::string_view heading) const {
    const auto cell = std::ranges::find(cells, heading, &Cell::heading);
    return cell == cells.end() ? "" : cell->value;
}

std::vector<Row> readTable(const Path& file) {
    const std::vector<Line> lines = readLines(file);
    if (lines.size() < 2) fail("{} needs a line of headings and a row", file.filename().string());
    const std::vector<std::string> headings = split(lines.front().text, '|');

    std::vector<Row> rows;
    for (const Line& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> values = split(line.text, '|');
        Row row{.place = line.place};
        for (size_t i = 0; i < values.size(); ++i) {
            // Comes before the check for too many cells, so a closing `|` does no harm: `a|b|`
            // under two headings has an empty third piece.
            if (values[i].empty()) continue;
            if (i >= headings.size()) fail("{}: more cells than headings", line.place);
            row.cells.push_back({headings[i], values[i]});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<Row>> groupRows(const std::vector<Row>& rows, std::string_view heading) {
    std::vector<std::vector<Row>> groups;
    for (const Row& row : rows) {
        if (!row[heading].empty()) groups.emplace_back();
        // Only rows ahead of the first filled cell get here, as they have no group to join.
        if (groups.empty()) fail("{}: \"{}\" is missing", row.place, heading);
        groups.back().push_back(row);
    }
    return groups;
}

}  // namespace zentaqo::bake
