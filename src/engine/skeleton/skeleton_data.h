// What a skeleton file holds: bones, slots with their attachments, skins and animations. It never changes
// once read. As in the files, and unlike the rest of the engine, angles here are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/skeleton/keys.h"

namespace zentaqo::rigging {

/// Where a bone stands in its parent.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 shear;  ///< further turns of the x and the y axis

    Transform transform() const;
};

struct BoneData {
    std::string name;
    std::optional<int> parent;  ///< always an earlier bone
    Placement setUp;
};

/// Picture coordinates run from (0, 0) at a picture's top left corner to (1, 1) at its bottom right.
struct Mesh {
    /// A vertex is the weighted sum of its influences.
    struct Influence {
        int vertex = 0;
        int bone = 0;
        Vec2 position;
        float weight = 1;
    };

    std::vector<Vec2> pictureCoordinates;  ///< one a vertex
    std::vector<Influence> influences;
    std::vector<int> triangles;  ///< three vertices each
};

/// What a slot can show: a rectangle, a mesh, or nothing for the kinds that are not played.
struct Attachment {
    /// Names the mesh of the same slot whose shape a linked mesh shares.
    struct Link {
        std::string skin;
        std::string name;
        bool followsDeform = true;
    };

    int skin = 0;
    std::string name;
    std::string picture;  ///< a region of the atlas
    Color color = white;
    std::optional<Transform> rectangle;  ///< from picture coordinates to the slot's bone
    std::shared_ptr<const Mesh> mesh;
    std::optional<Link> link;
    int deformedAs = 0;  ///< the attachment of the slot whose deform keys move this one
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = white;
    Blend blend = Blend::Normal;
    std::string setUpAttachment;
    std::vector<Attachment> attachments;  ///< of all skins

    std::optional<int> find(int skin, std::string_view attachment) const;
};

/// Position, rotation and shear are added to the set-up pose, and scale multiplies it.
struct BoneKeys {
    int bone = 0;
    Keys<Vec2> position;
    Keys<float> rotation;
    Keys<Vec2> scale;
    Keys<Vec2> shear;
};

struct SlotKeys {
    int slot = 0;
    Keys<Color> color;
    Keys<std::string> attachment;  ///< an empty name shows nothing
};

/// Offsets for a run of a mesh's influences, x and y in turn; the others stay where they are.
struct Deform {
    std::size_t first = 0;
    std::vector<float> offsets;
};

struct DeformKeys {
    int slot = 0;
    int attachment = 0;
    Keys<Deform> keys;
};

/// Puts a slot at another place in the drawing order; the slots that are not moved fill the gaps in order.
struct SlotMove {
    int slot = 0;
    int offset = 0;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<DeformKeys> deforms;
    Keys<std::vector<SlotMove>> drawOrder;
};

struct SkinData {
    std::string name;
};

struct SkeletonData {
    /// It supplies the attachments that the skin in use lacks.
    static constexpr int defaultSkin = 0;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins{{"default"}};
    std::vector<Animation> animations;
};

template <class T>
std::optional<int> indexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

}  // namespace zentaqo::rigging
