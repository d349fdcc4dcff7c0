#include "engine/draw_list.h"

#include <algorithm>

namespace zentaqo {

void DrawList::reset(Size view) {
    view_ = view;
    state = {};
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const GpuTexture* texture, Blend blend, const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    const bool inView = right > 0 && left < view_.width && top > 0 && bottom < view_.height;
    if (!inView || left == right || bottom == top) return;
    addTriangles(texture, blend, std::array{a, b, c, a, c, d});
}

void DrawList::addTriangles(const GpuTexture* texture, Blend blend, std::span<const Vertex> triangles) {
    state.texture = texture;
    state.blend = blend;
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, vertices_.size(), 0});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    batches_.back().vertexCount += triangles.size();
}

void DrawList::setTarget(Target target, int maskLevel, float alphaThreshold) {
    state.target = target;
    state.maskLevel = maskLevel;
    state.alphaThreshold = alphaThreshold;
}

}  // namespace zentaqo
