// Cuts a rig's drawing into its parts, and into the layers that those draw.
#pragma once

#include <optional>

#include "bake/picture/variants.h"
#include "bake/rig/skeleton.h"

namespace zentaqo::bake {

// What a part shows is the name of one of its images, or one of these.
constexpr auto showsNothing = "none";
constexpr auto showsItself = "on";

struct Part {
    std::string id;
    std::string parent;
    Point pivot;  // from the origin, y up
    bool startsHidden = false;
    std::vector<std::string> images;
    std::string firstImage;  // the one that is drawn, if any
};

// A part around a layer, and the image of that part which the layer is in, if it is in one.
struct Enclosure {
    std::string part;
    std::string image;

    bool operator==(const Enclosure&) const = default;
};

// A stretch of one part's drawing that no other part interrupts. It becomes a slot.
struct Layer {
    std::vector<Enclosure> enclosures;  // outermost first; the last is the layer's own part
    bool holdsImages = false;
    std::optional<Area> box;
    // SVG text by image name, or under the part's id.
    std::map<std::string, std::string> pictures;

    const std::string& part() const { return enclosures.back().part; }
};

// How the drawing's units map to the pixels that are baked.
struct Canvas {
    Point topLeft;  // y down, as in the drawing
    Point size;
    double resolution = 1;

    Point toSkeleton(Point pixel) const {
        return {topLeft.x + pixel.x / resolution, -topLeft.y - pixel.y / resolution};
    }
};

struct Cutting {
    Canvas canvas;
    std::vector<Part> parts;  // `root` first, and each after its parent
    std::vector<Layer> layers;
};

// One for each skin, all with the same parts and layers.
std::vector<Cutting> cutSkins(const std::vector<Variant>& skins);

// The index of the part, or -1.
int findPart(const std::vector<Part>& parts, const std::string& id);

}  // namespace zentaqo::bake
