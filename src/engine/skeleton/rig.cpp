/*
 * Joins a skeleton with the pictures of its atlas and draws poses of it. Loading makes one patch
 * for each attachment, in the order of the skeleton's data, so the index that a pose holds for a
 * slot finds both the attachment and its picture. Drawing follows the pose's order and adds
 * textured quads or triangles to the draw list. The pose must be one of this rig's own data, since
 * its indices are used unchecked.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>

#include <filesystem>

#include "engine/skeleton/skeleton_file.h"

namespace zentaqo::rigging {
namespace {

Color operator*(Color a, Color b) {
    // Adding 127 rounds to the nearest: 128 times 128 gives 64, and 255 leaves the other factor
    // unchanged.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

template <class T>
std::optional<T> readFile(Assets& assets, const std::string& path,
                          std::optional<T> (*parse)(std::string_view)) {
    const auto bytes = assets.read(path);
    // A file that cannot be read and one that the parser refuses end the same way, noted as
    // missing.
    auto parsed = bytes ? parse(*bytes) : std::nullopt;
    if (!parsed) assets.noteMissing(path);
    return parsed;
}

}  // namespace

Rig::Patch::Patch(std::shared_ptr<const Texture> page, const PackedPicture& picture)
    : toPixels(picture.toPixels()) {
    const auto toPicture = toPixels.inverse();
    if (!page || !toPicture) return;
    // Only the part of the picture that overlaps the page's drawn area is kept, then brought back
    // to picture coordinates. The texture is set after the checks, so a patch without one means
    // nothing to draw.
    const Rect pixels = overlap(picture.pixels(), page->drawnArea());
    if (pixels.width <= 0 || pixels.height <= 0) return;
    texture = std::move(page);
    drawn = toPicture->apply(pixels);
}

Rig::Patch::Patch(const SpriteFrame& frame)
    : Patch(frame.texture, {frame.rect, frame.rotated ? 3 : 0, frame.offset, frame.size}) {}

std::shared_ptr<const Rig> Rig::load(Assets& assets, const std::string& file) {
    return assets.parsed<Rig>(file, [&] { return read(assets, file); });
}

std::shared_ptr<const Rig> Rig::read(Assets& assets, const std::string& file) {
    auto rig = std::make_shared<Rig>();
    auto data = readFile(assets, file, file.ends_with(".json") ? readJsonSkeleton : readBinarySkeleton);
    if (!data) return rig;
    // The atlas lies beside the skeleton under the same name: hero/hero.json leads to
    // hero/hero.atlas, and its pages are looked for in hero.
    const std::filesystem::path atlasFile = std::filesystem::path(file).replace_extension(".atlas");
    const auto atlas = readFile(assets, atlasFile.generic_string(), readAtlas);
    if (!atlas) return rig;

    const auto patchOf = [&](const std::string& picture) -> Patch {
        const auto found = atlas->regions.find(picture);
        if (found == atlas->regions.end()) {
            if (!picture.empty()) assets.noteMissing(file + ": picture " + picture);
            // An attachment without a picture still gets an empty patch, which keeps the patches
            // in step with the attachments. An empty picture name is not noted as missing.
            return {};
        }
        const std::filesystem::path page = atlasFile.parent_path() / atlas->pages[found->second.page];
        return {assets.texture(page.generic_string()), found->second.picture};
    };
    for (const SlotData& slot : data->slots) {
        std::vector<Patch>& ofSlot = rig->patches.emplace_back();
        for (const Attachment& attachment : slot.attachments) ofSlot.push_back(patchOf(attachment.picture));
    }
    // The data goes in only after both files have been read, so a rig never has slots without a
    // list of patches for draw to index.
    rig->data_ = std::move(*data);
    return rig;
}

void Rig::draw(const Pose& pose, Color tint, std::span<const int> tintedSlots, const Transform& toWorld,
               DrawList& list) const {
    for (const int slot : pose.drawOrder()) {
        const Pose::Slot& state = pose.slot(slot);
        if (!state.attachment) continue;
        const Attachment& attachment = data_.slots[slot].attachments[*state.attachment];
        const bool isTinted = tintedSlots.empty() || std::ranges::count(tintedSlots, slot) > 0;
        // The other slots keep their own colours but still fade with the whole.
        const Color slotTint = isTinted ? tint : white.withAlpha(tint.a);
        // The factors are multiplied first and premultiplied once at the end; premultiplying each
        // would darken the result.
        const Color color = (slotTint * state.color * attachment.color).premultiplied();
        if (color.a == 0) continue;
        if (state.swappedPicture) {
            // A swapped picture has no patch from loading, so one is made at each draw. The
            // attachment still gives the shape and colour.
            drawSlot(pose, slot, attachment, Patch(*state.swappedPicture), color, toWorld, list);
        } else {
            drawSlot(pose, slot, attachment, patches[slot][*state.attachment], color, toWorld, list);
        }
    }
}

void Rig::drawSlot(const Pose& pose, int slot, const Attachment& attachment, const Patch& patch, Color color,
                   const Transform& toWorld, DrawList& list) const {
    if (!patch.texture) return;
    const SlotData& slotData = data_.slots[slot];
    if (attachment.rectangle) {
        const Transform map = toWorld * pose.boneTransform(slotData.bone) * *attachment.rectangle;
        const auto corner = [&](float fx, float fy) {
            // The same point gives both the place and the texture coordinates, so leaving out the
            // clear margins does not shift the picture.
            const Vec2 point = patch.drawn.at(fx, fy);
            return Vertex{map.apply(point), patch.uv(point), color};
        };
        list.addQuad(patch.texture->gpu(), slotData.blend,
                     {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
    } else if (const Mesh* mesh = attachment.mesh.get()) {
        // These points are already in the skeleton's space, so unlike a rectangle they must not
        // pass through the slot's bone again.
        const std::vector<Vec2> points = pose.meshVertices(slot, *mesh);
        std::vector<Vertex> triangles;
        triangles.reserve(mesh->triangles.size());
        // Shared vertices are repeated: two triangles over four points give six entries.
        for (const int vertex : mesh->triangles) {
            triangles.push_back(
                {toWorld.apply(points[vertex]), patch.uv(mesh->pictureCoordinates[vertex]), color});
        }
        list.addTriangles(patch.texture->gpu(), slotData.blend, triangles);
    }
}

}  // namespace zentaqo::rigging
