#include "engine/texture.h"

#include <algorithm>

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

Image cropped(Image source, PixelRange range) {
    Image image{range.right - range.left, range.bottom - range.top};
    if (image.width == source.width && image.height == source.height) return source;
    image.pixels.reserve(std::size_t(image.width) * image.height);
    for (int row = range.top; row < range.bottom; ++row) {
        const auto start = source.pixels.begin() + std::ptrdiff_t{row} * source.width;
        image.pixels.insert(image.pixels.end(), start + range.left, start + range.right);
    }
    return image;
}

}  // namespace

PreparedImage::PreparedImage(Image source) {
    if (source.pixels.empty()) source = {1, 1, {Color{0, 0, 0, 0}}};
    fullSize = {float(source.width), float(source.height)};
    const PixelRange range = drawnRange(source);
    image = cropped(std::move(source), range);
    kept = {float(range.left), float(range.top), float(image.width), float(image.height)};

    opaque = true;
    for (Color& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        pixel = pixel.premultiplied();
        opaque = false;
    }
}

Texture::Texture(Renderer& renderer, const PreparedImage& prepared, std::string path)
    : path_(std::move(path)),
      size_(prepared.fullSize),
      drawnArea_(prepared.kept),
      opaque(prepared.opaque),
      gpu_(renderer.upload(prepared.image)) {}

Texture::~Texture() = default;

Vec2 Texture::uv(Vec2 pixel) const {
    return {(pixel.x - drawnArea_.x) / drawnArea_.width, (pixel.y - drawnArea_.y) / drawnArea_.height};
}

SpriteFrame SpriteFrame::of(std::shared_ptr<const Texture> texture) {
    const Rect area = texture->drawnArea();
    const Size size = texture->size();
    return {.name = texture->path(),
            .texture = std::move(texture),
            .rect = area,
            .offset = {area.x, size.height - area.y - area.height},
            .size = size};
}

}  // namespace zentaqo
