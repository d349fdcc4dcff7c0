// One frame as a flat list of triangles in view units, batched by texture and drawing state.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace zentaqo {

class GpuTexture;

struct Vertex {
    Vec2 position;
    Vec2 uv;      ///< (0, 0) is the top left corner of the uploaded image
    Color color;  ///< premultiplied; multiplies the texture

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

enum class Blend { Opaque, Normal, Additive };

/// What a batch paints. A mask is raised by one level of the stencil buffer and lowered again afterwards.
enum class Target { Picture, RaiseMask, LowerMask };

struct DrawState {
    const GpuTexture* texture = nullptr;  ///< none draws the vertex colours alone
    Blend blend = Blend::Normal;
    Target target = Target::Picture;
    int maskLevel = 0;         ///< only pixels whose stencil value equals this are touched
    float alphaThreshold = 0;  ///< a mask covers the pixels whose alpha (0 to 1) is above this
    Rect maskArea;             ///< a mask is raised and lowered only in the pixels that this touches

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct Batch {
    DrawState state;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;  ///< three a triangle
};

class DrawList {
public:
    /// Starts a frame for a view of this size.
    void reset(Size view);

    /// Corners in order around the quad. What lies wholly outside the view is left out.
    void addQuad(const GpuTexture* texture, Blend blend, const std::array<Vertex, 4>& corners);
    void addTriangles(const GpuTexture* texture, Blend blend, std::span<const Vertex> triangles);

    /// What `addContent` adds shows only where the alpha of what `addMask` adds is above the threshold.
    void addClipped(const std::function<void()>& addMask, float alphaThreshold,
                    const std::function<void()>& addContent);

    Size view() const { return view_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::span<const Vertex> verticesOf(const Batch& batch) const {
        return std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
    }

private:
    void lowerMask(const Rect& area);

    Size view_;
    DrawState state;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace zentaqo
