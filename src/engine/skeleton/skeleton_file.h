// Reads the two encodings of the 3.8 skeleton layout. Constraints, clipping, events, dark tints and a bone's
// choice of what it inherits are read past, not played.
#pragma once

#include <optional>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace zentaqo::rigging {

/// Nothing for a damaged file or another version. Whatever these give is safe to pose.
std::optional<SkeletonData> readBinarySkeleton(std::string_view bytes);
std::optional<SkeletonData> readJsonSkeleton(std::string_view text);

}  // namespace zentaqo::rigging
