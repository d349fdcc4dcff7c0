// Puts a skeleton together from a drawing's skins and its animations.
#pragma once

#include "bake/picture/variants.h"
#include "bake/rig/script.h"
#include "bake/rig/skeleton.h"

namespace zentaqo::bake {

Skeleton assemble(const std::vector<Variant>& skins, const Script& script);

}  // namespace zentaqo::bake
