// A rig as it is written out: bones, slots, skins and keyed animations. y points up.
#pragma once

#include <map>

#include "bake/picture/bitmap.h"

namespace zentaqo::bake {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    Point position;   // from the parent's; no bone is turned or scaled in the set-up pose
};

struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;  // in the set-up pose; empty for none
};

struct Attachment {
    int region = 0;
    Point centre;  // from the bone
    Point size;

    bool operator==(const Attachment&) const = default;
};

struct Skin {
    std::string name;
    std::map<int, std::map<std::string, Attachment>> slots;
};

struct Key {
    double time = 0;
    Point value;         // an angle (anticlockwise) or an opacity is in x
    bool holds = false;  // until the next key, in place of moving evenly towards it
};

using Timeline = std::vector<Key>;

struct BoneTimelines {
    Timeline rotate;
    Timeline translate;
    Timeline scale;
};

struct AttachmentKey {
    double time = 0;
    std::string attachment;
};

struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    Timeline opacity;
};

struct Animation {
    std::string name;
    double seconds = 0;
    std::map<int, BoneTimelines> bones;
    std::map<int, SlotTimelines> slots;
};

struct Skeleton {
    Point corner;  // the lower left of the drawing
    Point size;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Skin defaultSkin{"default"};  // what all skins have in common
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<Bitmap> regions;
};

inline std::string regionName(size_t region) {
    return fmt::format("region{}", region);
}

}  // namespace zentaqo::bake
