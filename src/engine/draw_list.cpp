/*
 * Gathers a frame's triangles in one vertex array, cut into batches that each cover a run of
 * vertices with equal state. reset comes first, since addQuad drops what lies outside the view it
 * sets. addClipped raises a mask, adds the content one mask level higher and lowers the mask
 * again; the member state carries the level to whatever its callbacks add, so clips can nest.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace zentaqo {
namespace {

Rect boxOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void DrawList::reset(Size view) {
    view_ = view;
    state = {};
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const GpuTexture* texture, Blend blend, const std::array<Vertex, 4>& corners) {
    const Rect box = boxOf(corners);
    const bool inView = box.right() > 0 && box.x < view_.width && box.top() > 0 && box.y < view_.height;
    if (!inView || box.width == 0 || box.height == 0) return;
    const auto& [a, b, c, d] = corners;
    // Two triangles that share the diagonal from a to c, so the corners must go round the quad in
    // order.
    addTriangles(texture, blend, std::array{a, b, c, a, c, d});
}

void DrawList::addTriangles(const GpuTexture* texture, Blend blend, std::span<const Vertex> triangles) {
    state.texture = texture;
    state.blend = blend;
    // Only the last batch can grow, since its vertices end the array; an equal state further back
    // does not help, as drawing order must hold.
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, vertices_.size(), 0});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    batches_.back().vertexCount += triangles.size();
}

// A mask costs as much a pixel as a picture, so it is kept to the box of what it clips.
void DrawList::addClipped(const std::function<void()>& addMask, float alphaThreshold,
                          const std::function<void()>& addContent) {
    const int outer = state.maskLevel;
    const std::size_t firstMaskBatch = batches_.size();
    const std::size_t firstMaskVertex = vertices_.size();
    state = {.target = Target::RaiseMask, .maskLevel = outer, .alphaThreshold = alphaThreshold};
    addMask();

    const std::size_t firstContentBatch = batches_.size();
    const std::size_t firstContentVertex = vertices_.size();
    state = {.maskLevel = outer + 1};
    addContent();

    // A view into vertices_, so the area is worked out before lowerMask adds to that array.
    const auto added = std::span(vertices_).subspan(firstMaskVertex);
    const std::size_t maskSize = firstContentVertex - firstMaskVertex;
    const Rect area = overlap(overlap(boxOf(added.first(maskSize)), boxOf(added.subspan(maskSize))),
                              {0, 0, view_.width, view_.height});
    if (area.width > 0 && area.height > 0) {
        // The area depends on the content, which came after the mask, so the mask's batches get it
        // only now.
        for (std::size_t i = firstMaskBatch; i < firstContentBatch; ++i) batches_[i].state.maskArea = area;
        lowerMask(area);
    } else {
        // Nothing would show, so mask and content both go, and with them the need to lower the
        // mask.
        batches_.resize(firstMaskBatch);
        vertices_.resize(firstMaskVertex);
    }
    state = {.maskLevel = outer};
}

// Only the mask's own pixels are at the present level, so this needs no picture.
void DrawList::lowerMask(const Rect& area) {
    // Nested clips have put their level back by now, so this is still the raised level.
    state = {.target = Target::LowerMask, .maskLevel = state.maskLevel, .maskArea = area};
    const auto corner = [&](float fx, float fy) { return Vertex{view_.at(fx, fy)}; };
    addQuad(nullptr, Blend::Opaque, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace zentaqo
