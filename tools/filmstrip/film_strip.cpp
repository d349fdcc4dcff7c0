/*
 * Plans a contact sheet of a rig in the constructor and draws it a row at a time on request. The
 * constructor lists the stills, then poses every one of them once to find a box that holds them
 * all; `layOutRow` fits that box into each cell. Planning and drawing both go through `addStill`,
 * so what was measured is what is shown. An engine must already be running, as the rig comes from
 * its assets.
 */
#include "filmstrip/film_strip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {
namespace {

constexpr Color paper{170, 200, 216};
constexpr Color ink{59, 43, 69};
constexpr Color marker{230, 0, 90};
constexpr float margin = 4;
constexpr float captionHeight = 20;

// A plain rectangle, drawn as a quad without a texture. Its area is in the node's own space, so
// the node's transform still applies.
class Block : public Node {
public:
    Block(Rect area, Color color) : area(area) { setColor(color); }

protected:
    void draw(DrawList& list, const Transform& toWorld) const override {
        const auto corner = [&](float fx, float fy) {
            return Vertex{toWorld.apply(area.at(fx, fy)), {}, shade()};
        };
        list.addQuad(nullptr, Blend::Normal, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

private:
    Rect area;
};

// Two bars, 12 long and 2 thick, centred on the origin. Added after the skeleton so that they can
// lie over it.
void markOrigin(Node& page, Vec2 origin) {
    page.add<Block>({}, Rect{origin.x - 6, origin.y - 1, 12, 2}, marker);
    page.add<Block>({}, Rect{origin.x - 1, origin.y - 6, 2, 12}, marker);
}

}  // namespace

FilmStrip::FilmStrip(std::string rigFile, std::string skin) : file(std::move(rigFile)) {
    const auto rig = rigging::Rig::load(Engine::current().assets(), file);
    const rigging::SkeletonData& data = rig->data();
    if (data.bones.empty()) throw std::runtime_error(file + " or its atlas is missing or damaged");
    // With several skins the first is passed over, both as the default and in the rows of skins.
    // It can still be asked for by name.
    const std::size_t firstSkin = data.skins.size() > 1 ? 1 : 0;
    if (skin.empty()) skin = data.skins[firstSkin].name;
    if (!rigging::indexOfName(data.skins, skin)) throw std::runtime_error(file + " has no skin " + skin);

    for (std::size_t i = firstSkin; i < data.skins.size(); ++i) {
        const std::string& name = data.skins[i].name;
        const Size size = SkeletonNode(file, name).contentSize();
        // Starts a new row when the last is full: ten skins make a row of eight and a row of two.
        if (rows.empty() || rows.back().size() == columns) rows.emplace_back();
        rows.back().push_back(
            {.skin = name, .caption = fmt::format("{} {:.0f} x {:.0f}", name, size.width, size.height)});
    }
    for (const rigging::Animation& animation : data.animations) {
        std::vector<Still>& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Divides by one less than the columns so that the first still is the start and the
            // last the very end: 1.4 seconds gives 0, 0.2, 0.4 and so on up to 1.4.
            const float time = animation.duration * float(column) / (columns - 1);
            row.push_back({skin, animation.name, time, fmt::format("{} {:.2f}", animation.name, time)});
        }
    }
    // Must come after the rows are filled, since it measures every still in them.
    area = areaOfAllStills();
}

SkeletonNode& FilmStrip::addStill(const Still& still, Node& parent) const {
    auto& node = parent.add<SkeletonNode>({}, file, still.skin);
    if (!still.animation.empty()) node.playOnce(still.animation).advance(still.time);
    return node;
}

// Starts from a small box around the origin, so the origin is always in view and the width and
// height are at least 2; `layOutRow` divides by them. The nodes live on a temporary stage and go
// with it.
Rect FilmStrip::areaOfAllStills() const {
    Node stage;
    Vec2 low{-1, -1};
    Vec2 high{1, 1};
    for (const std::vector<Still>& row : rows) {
        for (const Still& still : row) {
            const Rect box = addStill(still, stage).localBox();
            low = {std::min(low.x, box.x), std::min(low.y, box.y)};
            high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void FilmStrip::layOutRow(int row, Node& page, Size view) const {
    // One pixel is left free on each side, so neighbours are 2 apart: a view 1760 wide gives cells
    // of 218 at steps of 220.
    Rect cell{1, 1, view.width / columns - 2, view.height - 2};
    for (const Still& still : rows[row]) {
        page.add<Block>({}, cell, paper);
        const Rect stage{cell.x + margin, cell.y + margin, cell.width - 2 * margin,
                         cell.height - 2 * margin - captionHeight};
        SkeletonNode& node = addStill(still, page);
        // The smaller ratio makes the shared box fit both ways, and as the box is the same for
        // every still, sizes can be compared across cells. The scale is set first because the
        // position is worked out from it: the box's scaled centre lands on the stage's centre.
        node.setScale(std::min(stage.width / area.width, stage.height / area.height));
        node.setPosition(stage.centre() - area.centre() * node.scale());
        markOrigin(page, node.position());

        auto& caption = page.add<Label>({}, still.caption, "fonts/Quicksand-Bold.ttf",
                                        TextStyle{.size = 16, .color = ink});
        caption.setPosition({cell.centre().x, cell.top() - captionHeight / 2});
        cell.x += view.width / columns;
    }
}

}  // namespace zentaqo
