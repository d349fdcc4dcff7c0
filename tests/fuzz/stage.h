// Where a fuzzer shows what a reader accepted: an engine over a scratch folder, in which every picture
// exists.
#pragma once

#include <cstdint>
#include <string_view>

#include "autoplay/scripted_services.h"
#include "engine/engine.h"
#include "engine/skeleton/skeleton_data.h"

namespace zentaqo {

inline std::string_view asText(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

class Stage {
public:
    Stage();

    void writeFile(const std::string& path, std::string_view content) const;
    Scene& scene() const { return *engine.scene(); }
    /// Runs and draws one frame, and aborts when a vertex of it is not a finite number.
    void show(float seconds);

private:
    class WhitePictures final : public Media {
        std::optional<Image> decodePicture(const std::filesystem::path& file) const override;
        std::optional<Image> renderText(const std::filesystem::path&, const std::string&,
                                        const TextStyle&) override {
            return std::nullopt;
        }
        std::unique_ptr<VideoStream> openVideo(const std::filesystem::path&) override { return nullptr; }
    };

    NullRenderer renderer;
    WhitePictures media;
    RecordingAudio audio;
    MemorySettings settings;
    ScriptedHost host;
    Engine engine;
};

/// Loads the file that `data` was read from, and shows its skins and animations.
void showSkeleton(const std::string& file, std::string_view content, const rigging::SkeletonData& data);

}  // namespace zentaqo
