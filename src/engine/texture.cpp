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

/// Clear pixels cost as much to draw as any, so a large picture that is clear in places is drawn in parts.
/// A part is made of square cells, and takes in every cell that has a drawn pixel within `samplingReach` of
/// it: that is as far as smooth sampling reaches from a pixel, also in mipmaps down to an eighth.
constexpr int partCell = 64;
constexpr int samplingReach = 16;
/// Smaller pictures, or parts that spare less than this share of the pixels, are not worth the vertices.
constexpr int smallestParted = 4 * partCell * partCell;
constexpr float leastSparedShare = 0.2f;

std::vector<Rect> findDrawnParts(const Image& image, Rect kept) {
    if (image.width * image.height < smallestParted) return {};
    // Which blocks of `samplingReach` pixels a side hold a drawn pixel.
    const int blocksAcross = (image.width + samplingReach - 1) / samplingReach;
    const int blocksDown = (image.height + samplingReach - 1) / samplingReach;
    std::vector<char> blockDrawn(std::size_t(blocksAcross) * blocksDown, 0);
    for (int row = 0; row < image.height; ++row) {
        const Color* pixels = &image.pixels[std::size_t(row) * image.width];
        char* blocks = &blockDrawn[std::size_t(row / samplingReach) * blocksAcross];
        for (int column = 0; column < image.width; ++column) {
            if (isDrawn(pixels[column])) blocks[column / samplingReach] = 1;
        }
    }
    constexpr int blocksACell = partCell / samplingReach;
    const auto cellNeeded = [&](int cellColumn, int cellRow) {
        const int firstColumn = std::max(cellColumn * blocksACell - 1, 0);
        const int lastColumn = std::min((cellColumn + 1) * blocksACell, blocksAcross - 1);
        const int firstRow = std::max(cellRow * blocksACell - 1, 0);
        const int lastRow = std::min((cellRow + 1) * blocksACell, blocksDown - 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (blockDrawn[std::size_t(row) * blocksAcross + column] != 0) return true;
            }
        }
        return false;
    };

    // Runs of needed cells along each row of cells; a run that continues one just above it grows that one.
    std::vector<Rect> parts;
    std::vector<std::size_t> above;  ///< the parts that end on the row above
    const int cellsAcross = (image.width + partCell - 1) / partCell;
    const int cellsDown = (image.height + partCell - 1) / partCell;
    float sparedArea = kept.width * kept.height;
    for (int cellRow = 0; cellRow < cellsDown; ++cellRow) {
        const float top = float(cellRow * partCell);
        const float height = float(std::min(partCell, image.height - cellRow * partCell));
        std::vector<std::size_t> here;
        for (int cellColumn = 0; cellColumn < cellsAcross;) {
            if (!cellNeeded(cellColumn, cellRow)) {
                ++cellColumn;
                continue;
            }
            const int first = cellColumn;
            while (cellColumn < cellsAcross && cellNeeded(cellColumn, cellRow)) ++cellColumn;
            const float left = float(first * partCell);
            const float width = float(std::min(cellColumn * partCell, image.width)) - left;
            const Rect run{kept.x + left, kept.y + top, width, height};
            sparedArea -= width * height;
            const auto continued = std::ranges::find_if(above, [&](std::size_t part) {
                return parts[part].x == run.x && parts[part].width == run.width;
            });
            if (continued != above.end()) {
                parts[*continued].height += height;
                here.push_back(*continued);
            } else {
                here.push_back(parts.size());
                parts.push_back(run);
            }
        }
        above = std::move(here);
    }
    if (sparedArea < leastSparedShare * kept.width * kept.height) return {};
    return parts;
}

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
    if (!opaque) drawnParts = findDrawnParts(image, kept);

    levels.push_back(std::move(image));
    if (opaque || fullSize.width >= sceneryWidth) return;
    while (levels.back().pixels.size() > 1) levels.push_back(levels.back().halved());
}

Texture::Texture(Renderer& renderer, const PreparedImage& prepared, std::string path)
    : path_(std::move(path)),
      size_(prepared.fullSize),
      drawnArea_(prepared.kept),
      drawnParts_(prepared.drawnParts),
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
