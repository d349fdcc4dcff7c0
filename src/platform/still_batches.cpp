/*
 * Compares each frame's batches with those of the frame before and counts how long they have
 * stayed the same. An age grows only while all batches before it are unchanged too, so ages never
 * rise along the list.
 */
#include "platform/still_batches.h"

#include <algorithm>

namespace zentaqo {
namespace {

int maskLevelAfter(const DrawState& state) {
    return state.maskLevel + (state.target == Target::RaiseMask) - (state.target == Target::LowerMask);
}

}  // namespace

std::size_t StillBatches::follow(const DrawList& list) {
    const std::vector<Batch>& batches = list.batches();
    std::size_t same = 0;
    while (same < std::min(ages.size(), batches.size()) && isUnchanged(list, same)) ++same;
    // If batch 2 of 0 to 4 changed, 0 and 1 keep their ages and grow older, while 2 to 4 start
    // again at 0.
    ages.resize(same);
    for (int& age : ages) age = std::min(age + 1, framesToSettle);
    ages.resize(batches.size());
    last = list;

    // Settled batches form a prefix, so their count is also its length. It is then cut back until
    // no mask stays raised.
    auto still = static_cast<std::size_t>(std::ranges::count(ages, framesToSettle));
    while (still > 0 && maskLevelAfter(batches[still - 1].state) > 0) --still;
    return still > 0 && batches[0].state.blend == Blend::Opaque ? still : 0;
}

void StillBatches::forget(const GpuTexture& texture) {
    const auto user =
        std::ranges::find(last.batches(), &texture, [](const Batch& batch) { return batch.state.texture; });
    // With no user found, the distance is the whole length and no age is lost.
    ages.resize(std::min<std::size_t>(ages.size(), user - last.batches().begin()));
}

bool StillBatches::isUnchanged(const DrawList& list, std::size_t batch) const {
    const Batch& now = list.batches()[batch];
    const Batch& before = last.batches()[batch];
    return now.state == before.state && std::ranges::equal(list.verticesOf(now), last.verticesOf(before));
}

}  // namespace zentaqo
