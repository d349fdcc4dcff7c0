/*
 * Builds a skeleton whose bones, slots and animations come from the first skin's cutting, while
 * each skin adds its own pictures. Bones follow the order of the parts and slots that of the
 * layers, and these places are the numbers by which skins and animations refer to them. Painting
 * fills the skeleton's regions as it goes, and only when all skins are painted can what they share
 * move to the default skin.
 */
#include "bake/rig/assembly.h"

#include <algorithm>

#include "bake/picture/render.h"
#include "bake/rig/animation.h"

namespace zentaqo::bake {
namespace {

std::vector<Bone> bonesOf(const std::vector<Part>& parts) {
    std::vector<Bone> bones;
    for (const Part& part : parts) {
        const int parent = findPart(parts, part.parent);
        // Pivots are measured from the origin, but a bone from its parent: a pivot at (30, -50)
        // under one at (10, -20) gives (20, -30). The root has no parent and stays at the origin.
        bones.push_back({part.id, parent, parent < 0 ? Point{} : part.pivot - parts[parent].pivot});
    }
    return bones;
}

// A part's id goes to the slot with its images, or else to its first; its others are numbered.
std::vector<Slot> slotsOf(const Cutting& cutting) {
    std::vector<Slot> slots(cutting.layers.size());
    std::map<std::string, int> counts;
    // Two passes, so that a layer with images gets the plain id wherever it stands. Three layers
    // of "arm", the second with images, become "arm~2", "arm" and "arm~3", still in drawing order.
    for (const bool withImages : {true, false}) {
        for (size_t i = 0; i < slots.size(); ++i) {
            const Layer& layer = cutting.layers[i];
            if (layer.holdsImages != withImages) continue;
            const int count = ++counts[layer.part()];
            slots[i] = {.name = count == 1 ? layer.part() : fmt::format("{}~{}", layer.part(), count),
                        .bone = findPart(cutting.parts, layer.part()),
                        .attachment = attachmentAtRest(layer, cutting)};
        }
    }
    return slots;
}

// Renders each different picture once, and keeps each different result once.
class Painter {
public:
    explicit Painter(std::vector<Bitmap>& allRegions) : regions(allRegions) {}

    // `pivots` are the first skin's, since all skins share its bones.
    Skin paint(const std::string& name, const Cutting& cutting, const std::vector<Part>& pivots) {
        Skin skin{name};
        for (int slot = 0; slot < std::ssize(cutting.layers); ++slot) {
            const Layer& layer = cutting.layers[slot];
            for (const auto& [attachment, svg] : layer.pictures) {
                const auto [region, area] = paint(svg, layer.box);
                // A picture that leaves no pixels gets no attachment.
                if (area.empty()) continue;
                const Point size{static_cast<double>(area.width), static_cast<double>(area.height)};
                // Halfway across the area, in skeleton units with y up, then measured from the
                // bone. At resolution 2 with the corner at (0, 0), an area 40 by 20 at (10, 20)
                // has its centre at pixel (30, 30), or (15, -15); from a pivot at (5, -5) that is
                // (10, -10), and the size is 20 by 10.
                const Point centre = cutting.canvas.toSkeleton({area.x + size.x / 2, area.y + size.y / 2});
                const Point pivot = pivots[findPart(pivots, layer.part())].pivot;
                skin.slots[slot][attachment] = {region, centre - pivot,
                                                size * (1 / cutting.canvas.resolution)};
            }
        }
        return skin;
    }

private:
    struct Painted {
        int region = 0;
        Area area;
    };

    Painted paint(const std::string& svg, const std::optional<Area>& box) {
        if (painted.contains(svg)) return painted[svg];
        const Cutout cutout = box ? renderArea(svg, *box) : renderTrimmed(svg);
        if (cutout.area.empty()) return painted[svg] = {};
        // Equal bitmaps share a region, yet each picture keeps its own area, as they may lie in
        // different places. New regions go at the end, so the numbers already given stay right.
        auto region = std::ranges::find(regions, cutout.bitmap);
        if (region == regions.end()) region = regions.insert(region, cutout.bitmap);
        return painted[svg] = {static_cast<int>(region - regions.begin()), cutout.area};
    }

    std::vector<Bitmap>& regions;
    std::map<std::string, Painted> painted;
};

void moveWhatIsSharedToDefaultSkin(Skeleton& skeleton) {
    // A copy, since the loop erases from the first skin as well.
    const Skin first = skeleton.skins.front();
    for (const auto& slot : first.slots) {
        // A slot moves whole or not at all: if one skin differs in any of its attachments, all
        // skins keep theirs.
        const bool isShared = std::ranges::all_of(skeleton.skins, [&](const Skin& skin) {
            return skin.slots.contains(slot.first) && skin.slots.at(slot.first) == slot.second;
        });
        if (!isShared) continue;
        skeleton.defaultSkin.slots.insert(slot);
        for (Skin& skin : skeleton.skins) skin.slots.erase(slot.first);
    }
    // A skin on its own shares everything with itself, so if unnamed it is empty by now.
    std::erase_if(skeleton.skins, [](const Skin& skin) { return skin.name.empty(); });
}

}  // namespace

Skeleton assemble(const std::vector<Variant>& skins, const Script& script) {
    const std::vector<Cutting> cuttings = cutSkins(skins);
    const Cutting& first = cuttings.front();
    const Canvas& canvas = first.canvas;
    // The lower left corner with y up: a drawing from y 0 to 100 has its corner at -100.
    Skeleton skeleton{.corner = {canvas.topLeft.x, -canvas.topLeft.y - canvas.size.y},
                      .size = canvas.size,
                      .bones = bonesOf(first.parts),
                      .slots = slotsOf(first)};
    for (const Routine& routine : script.animations) skeleton.animations.push_back(animate(routine, first));

    Painter painter(skeleton.regions);
    for (size_t i = 0; i < skins.size(); ++i) {
        skeleton.skins.push_back(painter.paint(skins[i].skin, cuttings[i], first.parts));
    }
    moveWhatIsSharedToDefaultSkin(skeleton);
    return skeleton;
}

}  // namespace zentaqo::bake
