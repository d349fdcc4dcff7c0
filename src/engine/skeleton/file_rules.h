// What the two skeleton readers share: the rules that a sound file keeps, and the steps that do not depend on
// the encoding. All of them throw `DamagedSkeleton` at a broken rule.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace zentaqo::rigging {

struct DamagedSkeleton : std::runtime_error {
    DamagedSkeleton() : std::runtime_error("damaged skeleton file") {}
};

inline void requireSound(bool rule) {
    if (!rule) throw DamagedSkeleton();
}

void requireKnownVersion(std::string_view version);
/// Bounds the length of a list that is searched by name.
void requireFew(std::size_t count);
/// The bounds keep every product of a pose finite.
float checkedNumber(double value);
int checkedIndex(std::int64_t index, std::size_t count);
std::string checkedName(std::string_view name);
int checkedFind(std::optional<int> found);

Color colorFromRgba(std::uint32_t rgba);
/// From picture coordinates to the bone, for a picture of this size centred on `placement`.
Transform pictureToBone(const Placement& placement, Size size);
void addAttachment(SlotData& slot, Attachment attachment);

/// Gives linked meshes their shapes, and checks what could not be checked while reading.
void finishSkeleton(SkeletonData& data);

}  // namespace zentaqo::rigging
