// Bakes a drawing with parts into a skeleton file with its atlas and page, or into a film of it.
#pragma once

#include "bake/job.h"
#include "bake/picture/variants.h"

namespace zentaqo::bake {

Job rigJob(const std::vector<Variant>& skins);

}  // namespace zentaqo::bake
