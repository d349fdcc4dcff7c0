// A scratch art folder and asset tree, for tests that write a few sources and bake them.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "bake/bake.h"
#include "bake/picture/bitmap.h"

namespace zentaqo::bake {

class Workshop : public testing::Test {
protected:
    ~Workshop() override { remove_all(folder); }

    void write(const Path& source, const std::string& text) const {
        create_directories((options.art / source).parent_path());
        writeFile(options.art / source, text);
    }

    void draw(const Path& source, const std::string& attributes, const std::string& shapes) const {
        write(source,
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    // A picture of 20x10 pixels.
    void drawPicture(const Path& source, const std::string& out, const std::string& shapes) const {
        draw(source, fmt::format(R"(width="20" height="10" data-out="{}")", out), shapes);
    }

    // Expects no problem, and gives the number of jobs that ran.
    size_t bake() const {
        const BakeReport report = bakeAssets(options);
        for (const Problem& problem : report.problems)
            ADD_FAILURE() << problem.source << ": " << problem.reason;
        return report.jobsRun;
    }

    static Path makeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "bake-XXXXXX";
        return mkdtemp(name.data());
    }

    Path baked(const Path& output) const { return options.assets / output; }

    // Premultiplied 0xAARRGGBB.
    uint32_t pixel(const Path& png, int x, int y) const {
        const Bitmap picture(baked(png));
        return picture.pixels()[y * picture.width() + x];
    }

    Path folder = makeFolder();
    BakeOptions options{.art = folder / "art", .assets = folder / "assets"};
};

}  // namespace zentaqo::bake
