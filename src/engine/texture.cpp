#include "engine/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/services.h"

namespace zentaqo {
namespace {

struct PixelRange {
    int left, top, right, bottom;  // right and bottom lie outside
};

bool isDrawn(Color pixel) {
    return pixel.a != 0;
}

/// Keeps one clear pixel around the drawing, so that its edge stays smooth.
PixelRange drawnRange(const Image& image) {
    PixelRange range{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        const auto pixels = std::span(image.pixels).subspan(std::size_t(row) * image.width, image.width);
        const auto first = std::ranges::find_if(pixels, isDrawn);
        if (first == pixels.end()) continue;
        const auto last = std::find_if(pixels.rbegin(), pixels.rend(), isDrawn).base();
        range = {std::min(range.left, static_cast<int>(first - pixels.begin())), std::min(range.top, row),
                 std::max(range.right, static_cast<int>(last - pixels.begin())), row + 1};
    }
    if (range.right == 0) return {0, 0, 1, 1};
    return {std::max(range.left - 1, 0), std::max(range.top - 1, 0), std::min(range.right + 1, image.width),
            std::min(range.bottom + 1, image.height)};
}

// In place, since fresh memory costs more than the copying.
void crop(Image& image, PixelRange range) {
    const int width = range.right - range.left;
    const int height = range.bottom - range.top;
    if (width == image.width && height == image.height) return;
    for (int row = 0; row < height; ++row) {
        std::memmove(&image.pixels[std::size_t(row) * width],
                     &image.pixels[std::size_t(range.top + row) * image.width + range.left],
                     width * sizeof(Color));
    }
    image.pixels.resize(std::size_t(width) * height);
    image.width = width;
    image.height = height;
}

/// A picture this wide spans the screen.
constexpr int sceneryWidth = 1600;

}  // namespace

PreparedImage::PreparedImage(Image image) {
    if (image.pixels.empty()) image = {1, 1, {Color{0, 0, 0, 0}}};
    fullSize = {float(image.width), float(image.height)};
    const PixelRange range = drawnRange(image);
    crop(image, range);
    kept = {float(range.left), float(range.top), float(image.width), float(image.height)};

    opaque = true;
    for (Color& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        pixel = pixel.premultiplied();
        opaque = false;
    }

    levels.push_back(std::move(image));
    if (opaque || fullSize.width >= sceneryWidth) return;
    while (levels.back().pixels.size() > 1) levels.push_back(levels.back().halved());
}

Texture::Texture(Renderer& renderer, const PreparedImage& prepared, std::string path)
    : path_(std::move(path)),
      size_(prepared.fullSize),
      drawnArea_(prepared.kept),
      opaque(prepared.opaque),
      gpu_(renderer.upload(prepared.levels)) {}

Texture::~Texture() = default;

Vec2 Texture::uv(Vec2 pixel) const {
    return {(pixel.x - drawnArea_.x) / drawnArea_.width, (pixel.y - drawnArea_.y) / drawnArea_.height};
}

SpriteFrame SpriteFrame::of(std::shared_ptr<const Texture> texture) {
    const Rect area = texture->drawnArea();
    const Size size = texture->size();
    std::string path = texture->path();
    return {.name = std::move(path),
            .texture = std::move(texture),
            .rect = area,
            .offset = {area.x, size.height - area.y - area.height},
            .size = size};
}

}  // namespace zentaqo
