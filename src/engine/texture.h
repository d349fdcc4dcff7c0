// Pictures that the renderer holds, and the rectangles of them that sprites show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace zentaqo {

class GpuTexture;
class Renderer;

/// A picture ready for upload: premultiplied, with its clear margins cut off. Made on any thread.
struct PreparedImage {
    explicit PreparedImage(Image image);

    /// The picture, then its mipmaps down to one pixel. Scenery has none, since it is seldom drawn small.
    std::vector<Image> levels;
    Size fullSize;
    Rect kept;  ///< the pixels of the source that the levels hold, from its top left corner
    /// The rectangles of `kept`, in its pixels, that hold all it draws; none when the rest is too little.
    std::vector<Rect> drawnParts;
    bool opaque = false;
};

class Texture {
public:
    Texture(Renderer& renderer, const PreparedImage& prepared, std::string path);
    ~Texture();

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    /// Outside this rectangle (pixels from the top left corner) the picture is clear.
    Rect drawnArea() const { return drawnArea_; }
    /// The rectangles of the drawn area that smooth sampling draws anything from; none for all of it.
    const std::vector<Rect>& drawnParts() const { return drawnParts_; }
    bool isOpaque() const { return opaque; }

    const GpuTexture* gpu() const { return gpu_.get(); }
    /// The vertex coordinates of a point of the picture, given in pixels from its top left corner.
    Vec2 uv(Vec2 pixel) const;

private:
    std::string path_;
    Size size_;
    Rect drawnArea_;
    std::vector<Rect> drawnParts_;
    bool opaque;
    std::unique_ptr<GpuTexture> gpu_;
};

/// A picture that lies in a texture, perhaps trimmed and turned to pack well.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;  ///< none for a picture that could not be loaded
    Rect rect;             ///< pixels from the texture's top left corner; the size is the one before turning
    bool rotated = false;  ///< it lies in the texture turned a quarter clockwise
    Vec2 offset;           ///< of the trimmed picture's bottom left corner within the untrimmed one
    /// Untrimmed. A missing picture is one clear pixel, so that layout can always divide by a size.
    Size size{1, 1};

    /// The whole of a texture, less its clear margins.
    static SpriteFrame of(std::shared_ptr<const Texture> texture);
};

}  // namespace zentaqo
