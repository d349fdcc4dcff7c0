/*
 * Turns the command line into the window's options and the folder of the assets. parseOptions lets
 * CLI11 fill plain locals, then parseWindowSize checks the size and findAssets settles the folder,
 * so a bad size is reported before missing assets. A request for help or the version returns
 * before either check.
 */
#include "platform/options.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <stdexcept>

namespace zentaqo {
namespace {

namespace fs = std::filesystem;

bool isAssetTree(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder / "res", ignored);
}

fs::path findAssets(const fs::path& named, const fs::path& libraryFolder) {
    // The configured path from the library is tried first; only without a "res" folder there does
    // "assets" in the library's own folder count. A folder named by the user replaces both, but
    // must hold "res" as well.
    const fs::path installed = (libraryFolder / ZENTAQO_ASSETS_FROM_LIBRARY).lexically_normal();
    const fs::path usual = isAssetTree(installed) ? installed : libraryFolder / "assets";
    fs::path folder = fs::absolute(named.empty() ? usual : named);
    if (!isAssetTree(folder)) throw std::runtime_error("there are no game assets in " + folder.string());
    return folder;
}

}  // namespace

WindowOptions parseWindowSize(const std::string& text) {
    const auto fits = [](int pixels) { return pixels >= 64 && pixels <= 8192; };
    WindowOptions window;
    char separator = 0;
    std::istringstream in(text);
    in >> window.width >> separator >> window.height;
    // The text must end right behind the height, so "1280x720p" fails although both numbers were
    // read.
    if (in.fail() || !in.eof() || separator != 'x' || !fits(window.width) || !fits(window.height)) {
        throw std::runtime_error("--size takes WxH such as 1280x720, each from 64 to 8192, not \"" + text +
                                 '"');
    }
    return window;
}

std::optional<Options> parseOptions(int argc, const char* const* argv, const fs::path& libraryFolder,
                                    std::ostream& out) {
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string assets;

    CLI::App app("Zentaqo, a counting game for children aged two to five.", "zentaqo");
    app.add_option("--size", size, "The window's size in pixels (default " + size + ")")->option_text("WxH");
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--assets", assets, "Take pictures and sounds from this folder")->option_text("DIR");
    app.set_version_flag("--version", "Zentaqo " ZENTAQO_VERSION);
    try {
        // CLI::Success, thrown for help and version, derives from ParseError, so its handler has
        // to come first.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request, out);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(error.what() + std::string(" (see --help)"));
    }

    WindowOptions window = parseWindowSize(size);
    window.fullscreen = fullscreen;
    return Options{window, findAssets(assets, libraryFolder)};
}

}  // namespace zentaqo
