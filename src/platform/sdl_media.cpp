#include "platform/sdl_media.h"

#include <SDL_ttf.h>
#include <png.h>
#include <sys/mman.h>

#include <map>
#include <tuple>

#include "platform/owned.h"
#include "platform/video_file.h"

namespace zentaqo {
namespace {

/// A header that claims more is taken for damage, before any memory is asked for.
constexpr png_uint_32 longestPictureSide = 8192;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Touching a background's memory a small page at a time can take as long as decoding it.
Image blankImage(int width, int height) {
    constexpr std::size_t hugePage = 2 << 20;
    Image image{width, height};
    const std::size_t count = static_cast<std::size_t>(width) * height;
    image.pixels.reserve(count);
    void* start = image.pixels.data();
    if (std::size_t bytes = count * sizeof(Color); std::align(hugePage, hugePage, start, bytes))
        madvise(start, bytes - bytes % hugePage, MADV_HUGEPAGE);
    image.pixels.resize(count);
    return image;
}

/// Straight alpha in and out.
Color over(Color top, Color bottom) {
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    if (total == 0) return bottom;
    const auto mix = [&](int a, int b) {
        return static_cast<std::uint8_t>((a * topWeight + b * bottomWeight) / total);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>(total / 255)};
}

/// Paints `color` wherever `glyphs` (ARGB), moved right and down by `inset`, cover the image.
void paint(Image& image, const SDL_Surface& glyphs, Color color, int inset) {
    for (int y = 0; y < std::min(glyphs.h, image.height - inset); ++y) {
        const auto* row = static_cast<const Uint32*>(glyphs.pixels) + y * glyphs.pitch / sizeof(Uint32);
        for (int x = 0; x < std::min(glyphs.w, image.width - inset); ++x) {
            Color& pixel = image.pixels[(y + inset) * image.width + x + inset];
            pixel = over(color.withAlpha((row[x] >> 24) * color.a / 255), pixel);
        }
    }
}

}  // namespace

/// Every font that was used stays open, with the glyphs it has rendered.
class SdlMedia::Fonts {
public:
    Fonts() { TTF_Init(); }
    ~Fonts() {
        open.clear();
        TTF_Quit();
    }

    /// The letters in white, or with an `outline` only a stroke that reaches so far out from their edges.
    Surface render(const std::filesystem::path& file, int size, int outline, const std::string& text) {
        auto& font = open[{file, size, outline}];
        if (!font) {
            font.reset(TTF_OpenFont(file.c_str(), size));
            if (!font) return nullptr;
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);  // labels are scaled, so no pixel grid holds
            TTF_SetFontOutline(font.get(), outline);
        }
        return Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}));
    }

private:
    std::map<std::tuple<std::filesystem::path, int, int>, Owned<TTF_Font, TTF_CloseFont>> open;
};

SdlMedia::SdlMedia() : fonts(std::make_unique<Fonts>()) {}

SdlMedia::~SdlMedia() = default;

std::optional<Image> SdlMedia::decodePicture(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    if (png.width > longestPictureSide || png.height > longestPictureSide) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Image> SdlMedia::renderText(const std::filesystem::path& font, const std::string& text,
                                          const TextStyle& style) {
    const Surface letters = fonts->render(font, style.size, 0, text);
    if (!letters) return std::nullopt;

    const int margin = style.outlineWidth;
    Image image{letters->w + 2 * margin, letters->h + 2 * margin};
    image.pixels.assign(image.width * image.height, style.color.withAlpha(0));
    if (const Surface stroke = margin > 0 ? fonts->render(font, style.size, margin, text) : nullptr) {
        paint(image, *stroke, style.outlineColor, 0);
    }
    paint(image, *letters, style.color, margin);
    return image;
}

std::unique_ptr<VideoStream> SdlMedia::openVideo(const std::filesystem::path& file) {
    return openVideoFile(file);
}

}  // namespace zentaqo
