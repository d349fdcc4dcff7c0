/*
 * Lays pictures out in a square-ish grid on one sheet of fixed width. contactSheet() gathers the
 * files, derives the grid from their count and paints the background, then drawCell() loads each
 * picture and draws it with its caption. The cells share nothing but the sheet, as each is drawn
 * with a pen of its own.
 */
#include "bake/picture/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace zentaqo::bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int margin = 6;
constexpr int captionHeight = 18;

std::vector<Path> pngsIn(const std::vector<Path>& pngsAndFolders) {
    std::vector<Path> files;
    for (const Path& path : pngsAndFolders) {
        std::vector<Path> found{path};
        if (is_directory(path)) found.assign(std::filesystem::recursive_directory_iterator(path), {});
        // Sorted within each argument only, so the arguments themselves keep the order they were
        // given in.
        std::ranges::sort(found);
        std::ranges::copy_if(found, std::back_inserter(files),
                             [](const Path& file) { return file.extension() == ".png"; });
    }
    return files;
}

void drawCell(const Bitmap& sheet, const Area& cell, const Path& file) {
    const Bitmap picture(file);
    const Pen pen = sheet.pen();
    cairo_rectangle(pen.get(), cell.x, cell.y, cell.width, cell.height);
    // Keeps a long caption from running into the next cell. The clip, like the shift and scale
    // below, ends with this cell's pen.
    cairo_clip(pen.get());
    cairo_translate(pen.get(), cell.x + margin, cell.y + captionHeight);

    const std::string caption =
        fmt::format("{} {}x{}", file.stem().string(), picture.width(), picture.height());
    cairo_set_font_size(pen.get(), 12);
    cairo_move_to(pen.get(), 0, -4);
    cairo_show_text(pen.get(), caption.c_str());

    const double room = cell.width - 2 * margin;
    // Shrinks but never enlarges: in a cell 400 wide the room is 388, so a picture of 776x200 is
    // drawn at 0.5 and one of 64x64 at 1.
    const double scale = std::min(1.0, room / std::max(picture.width(), picture.height()));
    cairo_scale(pen.get(), scale, scale);
    cairo_rectangle(pen.get(), 0, 0, picture.width(), picture.height());
    // A plain backing the size of the picture shows how far it reaches where it is clear.
    cairo_set_source_rgb(pen.get(), 0.72, 0.82, 0.87);
    cairo_fill(pen.get());
    cairo_set_source_surface(pen.get(), picture.surface(), 0, 0);
    cairo_paint(pen.get());
}

}  // namespace

Bitmap contactSheet(const std::vector<Path>& pngsAndFolders) {
    const std::vector<Path> files = pngsIn(pngsAndFolders);
    if (files.empty()) fail("there is no PNG to show");
    const int count = static_cast<int>(files.size());
    // Ten files give 4 columns of cells 400 wide and 418 high, in (10 + 3) / 4 = 3 rows, so a
    // sheet of 1600x1254.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int cellWidth = sheetWidth / columns;
    const int cellHeight = cellWidth + captionHeight;

    Bitmap sheet(sheetWidth, (count + columns - 1) / columns * cellHeight);
    const Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.9, 0.94, 0.96);
    cairo_paint(pen.get());
    for (int i = 0; i < count; ++i) {
        drawCell(sheet, {i % columns * cellWidth, i / columns * cellHeight, cellWidth, cellHeight}, files[i]);
    }
    return sheet;
}

}  // namespace zentaqo::bake
