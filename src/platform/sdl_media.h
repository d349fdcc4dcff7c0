// Decodes pictures, sets text and opens videos. It needs no display.
#pragma once

#include <memory>

#include "engine/services.h"

namespace zentaqo {

class SdlMedia final : public Media {
public:
    SdlMedia();
    ~SdlMedia() override;

    std::optional<Image> decodePicture(const std::filesystem::path& file) const override;
    std::optional<Image> renderText(const std::filesystem::path& font, const std::string& text,
                                    const TextStyle& style) override;
    std::unique_ptr<VideoStream> openVideo(const std::filesystem::path& file) override;

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts;
};

}  // namespace zentaqo
