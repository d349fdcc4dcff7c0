// A video file, played as a stream of pictures.
#pragma once

#include "engine/services.h"

namespace zentaqo {

/// Nothing when the file has no first picture.
std::unique_ptr<VideoStream> openVideoFile(const std::filesystem::path& file);

}  // namespace zentaqo
