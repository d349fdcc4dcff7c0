// Follows a scene from frame to frame and tells how much of its draw list, from the back, has come to rest.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace zentaqo {

class StillBatches {
public:
    /// A batch is still once it and all behind it have been the same for this many frames.
    static constexpr int framesToSettle = 20;

    /// Takes the next frame and answers the number of its leading batches that are still. They begin with an
    /// opaque picture and leave no mask raised. Two equal answers in a row mean the same batches.
    std::size_t follow(const DrawList& list);
    void forget() { ages.clear(); }
    /// For a new texture, which may have the address of one that is gone.
    void forget(const GpuTexture& texture);

private:
    bool isUnchanged(const DrawList& list, std::size_t batch) const;

    DrawList last;
    std::vector<int> ages;  ///< of the batches of `last`, in frames
};

}  // namespace zentaqo
