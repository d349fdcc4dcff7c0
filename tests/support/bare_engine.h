// An engine without a window or a game, over a folder of files that the test writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "autoplay/scripted_services.h"
#include "engine/engine.h"

namespace zentaqo {

/// Reads a "picture" whose file holds its width and height as an opaque white image.
class TextMedia final : public Media {
public:
    std::optional<Image> decodePicture(const std::filesystem::path& file) const override {
        Image image;
        if (!(std::ifstream(file) >> image.width >> image.height)) return std::nullopt;
        image.pixels.assign(std::size_t(image.width) * image.height, white);
        return image;
    }
    std::optional<Image> renderText(const std::filesystem::path&, const std::string& text,
                                    const TextStyle& style) override {
        texts.emplace_back(text, style);
        return std::nullopt;
    }
    std::unique_ptr<VideoStream> openVideo(const std::filesystem::path&) override { return nullptr; }

    /// Every text asked for, in order.
    std::vector<std::pair<std::string, TextStyle>> texts;
};

class BareEngine : public testing::Test {
protected:
    BareEngine() {
        engine.replaceScene([] { return std::make_unique<Scene>(); });
    }
    ~BareEngine() override { remove_all(root); }

    Scene& scene() { return *engine.scene(); }

    void writeFile(const std::string& path, const std::string& content) {
        create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << content;
    }
    void writePicture(const std::string& path, int width, int height) {
        writeFile(path, std::to_string(width) + " " + std::to_string(height));
    }
    void run(float seconds, float frame = 1 / 60.f) {
        for (long i = std::lround(seconds / frame); i > 0; --i) engine.step(frame);
    }

    static std::filesystem::path makeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zentaqo-XXXXXX";
        return mkdtemp(name.data());
    }

    std::filesystem::path root = makeFolder();
    NullRenderer renderer;
    TextMedia media;
    RecordingAudio audio{root};
    MemorySettings settings;
    ScriptedHost host;
    /// The random numbers to come, before those of the generator.
    std::deque<std::uint32_t> draws;
    /// What the engine does where a device would give freed memory back.
    std::function<void()> onReturnFreedMemory = [] {};
    Engine engine{{.view = {{1600, 900}, {0, 0, 1600, 900}},
                   .assetRoot = root,
                   .renderer = renderer,
                   .media = media,
                   .audio = audio,
                   .settings = settings,
                   .host = host,
                   .random =
                       [this, generator = std::mt19937(1)]() mutable {
                           if (draws.empty()) return static_cast<std::uint32_t>(generator());
                           const std::uint32_t next = draws.front();
                           draws.pop_front();
                           return next;
                       },
                   .returnFreedMemory = [this] { onReturnFreedMemory(); }}};
};

}  // namespace zentaqo
