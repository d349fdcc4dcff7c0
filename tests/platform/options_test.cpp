/*
 * Feeds made-up command lines to the option parser and checks the window and the asset folder that
 * come out. Temporary folders play the built and the installed tree, each marked as assets by a
 * `res` folder inside. Malformed sizes skip `parse` and go straight to `parseWindowSize`.
 */
#include "platform/options.h"

#include "platform/media_folder.h"

namespace zentaqo {
namespace {

std::optional<Options> parse(std::vector<const char*> arguments, const std::filesystem::path& libraryFolder) {
    // A real command line starts with the program itself, so the tests' own arguments begin at the
    // second place.
    arguments.insert(arguments.begin(), "zentaqo");
    std::ostringstream out;
    return parseOptions(int(arguments.size()), arguments.data(), libraryFolder, out);
}

TEST(Options, TheWindowIsAsAskedFor) {
    const MediaFolder build;
    build.write("assets/res/x", "");
    const WindowOptions usual = parse({}, build.path)->window;
    EXPECT_EQ(std::tuple(usual.width, usual.height, usual.fullscreen), std::tuple(1280, 720, false));
    const WindowOptions asked = parse({"--fullscreen", "--size", "800x600"}, build.path)->window;
    EXPECT_EQ(std::tuple(asked.width, asked.height, asked.fullscreen), std::tuple(800, 600, true));

    // Among these are a missing or an extra part, another separator, a side below 1, and one above
    // 2147483647, the largest 32-bit int.
    for (const char* size :
         {"", "800", "800x", "800*600", "800x600x2", "0x600", "800x-600", "99999999999x600"}) {
        EXPECT_THROW(parseWindowSize(size), std::runtime_error) << size;
    }
}

TEST(Options, TheAssetsAreFoundWhereBuiltInstalledOrNamed) {
    const MediaFolder folder;
    for (const char* tree : {"build/assets", "prefix/share/zentaqo", "mine"})
        folder.write(tree + std::string("/res/x"), "");
    EXPECT_EQ(parse({}, folder.path / "build")->assets, folder.path / "build/assets");
    EXPECT_EQ(parse({}, folder.path / "prefix/lib")->assets, folder.path / "prefix/share/zentaqo");
    EXPECT_EQ(parse({"--assets", (folder.path / "mine").c_str()}, folder.path / "build")->assets,
              folder.path / "mine");
    // The folder exists but has no `res` directly in it, and the good tree in build/assets does
    // not step in for a wrong name.
    EXPECT_THROW(parse({"--assets", folder.path.c_str()}, folder.path / "build"), std::runtime_error);
}

}  // namespace
}  // namespace zentaqo
