// A temporary folder, and ways to fill it with real pictures, sounds and videos.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/image.h"

namespace zentaqo {

// Each object owns one temporary folder, and its destructor deletes that folder with all it holds,
// so the paths its methods return are good only while the object lives.
class MediaFolder {
public:
    MediaFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zentaqo-XXXXXX";
        // `mkdtemp` writes the unique name over the six X's in place, so it needs the string's own
        // buffer.
        path = mkdtemp(name.data());
    }
    ~MediaFolder() { remove_all(path); }

    std::filesystem::path write(const std::string& name, const std::string& content) const {
        create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }

    // A file that cannot be opened reads as an empty string, without a failure.
    std::string read(const std::string& name) const {
        std::ostringstream content;
        content << std::ifstream(path / name, std::ios::binary).rdbuf();
        return content.str();
    }

    /// `colorAt` takes a column and a row from the top.
    std::filesystem::path paint(const std::string& name, int width, int height, auto colorAt) const {
        std::vector<Color> pixels;
        // Rows follow each other without gaps: at width 3, pixel 4 is column 1 of row 1.
        for (int i = 0; i < width * height; ++i) pixels.push_back(colorAt(i % width, i / width));
        png_image png{.version = PNG_IMAGE_VERSION,
                      .width = png_uint_32(width),
                      .height = png_uint_32(height),
                      .format = PNG_FORMAT_RGBA};
        EXPECT_TRUE(png_image_write_to_file(&png, (path / name).c_str(), 0, pixels.data(), 0, nullptr));
        return path / name;
    }

    /// Encodes what an FFmpeg filter graph generates.
    std::filesystem::path record(const std::string& name, const std::string& graph) const {
        // The quotes pass the graph on as one word, so it must hold no single quote itself. The
        // ending of `name` picks the file format.
        const std::string command = "ffmpeg -v error -f lavfi -i '" + graph + "' " + (path / name).string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path / name;
    }

    std::filesystem::path path;
};

}  // namespace zentaqo
