// Plays a skeleton's animations one after the other into an H.264 video.
#pragma once

#include "bake/rig/skeleton.h"

namespace zentaqo::bake {

void film(const Skeleton& skeleton, const Path& mp4);

}  // namespace zentaqo::bake
