/*
 * Plays the wanted games, each in a playroom of its own, and prints a line with the outcome. If a
 * folder for shots is given, a window opens too, and its renderer draws the playroom whenever
 * playGame reports a moment worth a picture.
 */
#include "autoplay/play_command.h"

#include <fmt/format.h>
#include <png.h>

#include "app/game_application.h"
#include "app/settings.h"
#include "autoplay/play.h"
#include "platform/window.h"

namespace zentaqo {
namespace {

void savePng(Image image, const std::filesystem::path& file) {
    // Makes the picture opaque, whatever alpha the drawing left behind; the image is a copy.
    for (Color& pixel : image.pixels) pixel.a = 255;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
    }
}

}  // namespace

bool PlayCommand::run() const {
    bool good = true;
    // The &= calls play even after a failure, so one bad game does not keep the next from being
    // played.
    for (int number = game.value_or(1); number <= game.value_or(gameCount); ++number) good &= play(number);
    return good;
}

bool PlayCommand::play(int number) const {
    // Declared before the playroom so that it outlives it, as the playroom is given its renderer.
    std::optional<Window> window;
    PlayroomOptions options = room;
    if (!shots.empty()) {
        create_directories(shots);
        window.emplace(GameApplication::viewRequest, WindowOptions{room.width, room.height, false, true});
        options.renderer = &window->renderer();
    }
    Playroom playroom(options);
    playroom.settings.setInt(keys::language, language);
    playroom.launch();

    const Photographer photograph = [&](const std::string& moment) {
        window->renderer().draw(playroom.engine.buildDrawList());
        savePng(window->readPixels(),
                shots / fmt::format("{:02}-{}x{}-{}.png", number, room.width, room.height, moment));
    };
    // photograph needs the window; without one an empty function goes in, and playGame skips the
    // pictures.
    const auto faults = playGame(playroom, number, window ? photograph : Photographer());
    fmt::print("game {:2}  {}x{}  seed {}  {:5.1f} s  {}\n", number, room.width, room.height, room.seed,
               playroom.clock, faults.empty() ? "ok" : fmt::format("FAILED: {}", fmt::join(faults, "; ")));
    return faults.empty();
}

}  // namespace zentaqo
