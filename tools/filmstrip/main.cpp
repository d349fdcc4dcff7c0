// Draws a rig's skins and animations into one picture, through the game's own runtime and renderer.
#include <fmt/format.h>
#include <png.h>

#include <CLI/CLI.hpp>

#include "autoplay/scripted_services.h"
#include "engine/engine.h"
#include "filmstrip/film_strip.h"
#include "platform/sdl_media.h"
#include "platform/window.h"

namespace zentaqo {
namespace {

// What the command line can set; the values here hold when an option is not given.
struct Options {
    std::string rig;
    std::string skin;
    std::string out;
    std::string assets = ZENTAQO_ASSETS;
    int cell = 220;
};

// The offscreen window is just one row high. Each row is drawn into it, read back and appended
// below the earlier ones, so the window's size does not depend on how many animations the rig has.
Image drawRows(const Options& options) {
    Window window({.name = "filmstrip", .context = {8, 8, 8, 8}},
                  {.width = options.cell * FilmStrip::columns, .height = options.cell, .offscreen = true});
    SdlMedia media;
    RecordingAudio audio(options.assets);
    MemorySettings settings;
    ScriptedHost host;
    // Built from the objects above, which are destroyed after it, as locals go in reverse order.
    // It must exist before the strip, whose constructor asks for the current engine.
    Engine engine({window.view(), options.assets, window.renderer(), media, audio, settings, host});

    const FilmStrip strip(options.rig, options.skin);
    const Size rowSize{float(options.cell * FilmStrip::columns), float(options.cell)};
    Image picture;
    for (int row = 0; row < strip.rowCount(); ++row) {
        // A new page for each row, so nothing of the previous row is drawn again.
        Node page;
        strip.layOutRow(row, page, rowSize);
        DrawList list;
        list.reset(rowSize);
        page.drawTree(list, {});
        window.renderer().draw(list);

        const Image drawn = window.readPixels();
        picture.width = drawn.width;
        picture.height += drawn.height;
        // Makes every pixel opaque, whatever alpha the drawing left in the window. Appending is
        // enough to stack the rows because they all have the same width.
        for (const Color pixel : drawn.pixels) picture.pixels.push_back(pixel.withAlpha(255));
    }
    // Missing assets are only listed; the picture is still returned and saved.
    for (const std::string& what : engine.assets().missing()) fmt::print(stderr, "missing: {}\n", what);
    return picture;
}

void save(const Image& picture, const std::string& path) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(picture.width),
                     .height = static_cast<png_uint_32>(picture.height),
                     .format = PNG_FORMAT_RGBA};
    // The first 0 keeps the samples as they are, and the second, the row stride, tells libpng that
    // the rows are packed without padding. The pixels must therefore be four bytes each, in the
    // order red, green, blue, alpha. The call returns 0 on failure.
    if (!png_image_write_to_file(&header, path.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace
}  // namespace zentaqo

// The handler covers the whole body, so a bad rig, an unknown skin or a failed write ends in one
// line on stderr and exit code 1.
int main(int argc, char** argv) try {
    zentaqo::Options options;
    CLI::App app("Draws a rig's skins and animations as rows of stills. The cross marks its origin.");
    app.add_option("rig", options.rig, "A .skel or .json of the asset tree, such as res/anim/num/7.skel")
        ->required();
    app.add_option("--out", options.out, "The PNG to write")->required();
    app.add_option("--skin", options.skin, "The skin that the animations wear");
    // With eight columns, this keeps the window between 512 and 8192 pixels wide.
    app.add_option("--cell", options.cell, "Pixels a still")->check(CLI::Range(64, 1024));
    app.add_option("--assets", options.assets, "The asset tree");
    // Returns from `main` by itself after `--help` or a wrong argument, so nothing is drawn then.
    CLI11_PARSE(app, argc, argv);

    zentaqo::save(zentaqo::drawRows(options), options.out);
} catch (const std::exception& error) {
    std::fprintf(stderr, "filmstrip: %s\n", error.what());
    return 1;
}
