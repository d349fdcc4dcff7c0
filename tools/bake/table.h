// Tables: a line of headings, then a line a row, with `|` between the cells.
#pragma once

#include "bake/text.h"

namespace zentaqo::bake {

struct Row {
    struct Cell {
        std::string heading;
        std::string value;
    };

    // The cell under `heading`; empty if the table has no such column.
    std::string operator[](std::string_view heading) const;

    std::vector<Cell> cells;  // without the empty ones
    std::string place;
};

std::vector<Row> readTable(const Path& file);

// A row with a cell under `heading` begins a group; the rows after it that have none carry it on.
std::vector<std::vector<Row>> groupRows(const std::vector<Row>& rows, std::string_view heading);

}  // namespace zentaqo::bake
