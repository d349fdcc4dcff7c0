// Packs small pictures into one texture.
#pragma once

#include "bake/picture/bitmap.h"

namespace zentaqo::bake {

struct Page {
    Bitmap bitmap;
    std::vector<Area> areas;  // one for each picture, in their order
};

Page packPage(const std::vector<Bitmap>& pictures);

}  // namespace zentaqo::bake
