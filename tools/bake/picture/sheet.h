// Sprite sheets: trimmed frames on one page, and the .plist that lists them.
#pragma once

#include "bake/job.h"
#include "bake/picture/variants.h"

namespace zentaqo::bake {

Job sheetJob(const std::vector<Variant>& frames);

}  // namespace zentaqo::bake
