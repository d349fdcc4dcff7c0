// Many baked pictures side by side with their names and sizes, for an artist to look over.
#pragma once

#include "bake/picture/bitmap.h"

namespace zentaqo::bake {

Bitmap contactSheet(const std::vector<Path>& pngsAndFolders);

}  // namespace zentaqo::bake
