/*
 * Splits each skin's SVG into parts, which carry pivots and images, and layers, which carry
 * pictures as SVG text of their own. All skins are parsed first, because what counts as hidden for
 * good depends on every one of them. A Cutter then walks one drawing in paint order, gathering
 * shapes into an open layer and closing it when a shape belongs elsewhere. Parts are sorted only
 * after the walk, since a data-parent may name a part that comes later.
 */
#include "bake/rig/cutting.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "bake/picture/svg.h"

namespace zentaqo::bake {
namespace {

// Takes the place of the `display` attribute on what is uncovered, so that it gets drawn while the
// Cutter can still tell that it starts hidden.
constexpr auto hiddenMark = "data-starts-hidden";

bool isPart(Element element) {
    return !element.attribute("data-pivot").empty();
}

bool isPartOrImage(Element element) {
    return isPart(element) || element.attribute("data-image");
}

// An empty group only moves other things and gives no layer. With a data-box it does give one, of
// that size, though this drawing has nothing in it.
bool isBareBone(Element element) {
    return std::string_view(element.name()) == "g" && !element.first_child() &&
           !element.attribute("data-box");
}

// Leaves out elements such as defs and style, which paint nothing where they stand; isolate()
// brings the definitions and styles back.
bool drawsInPlace(Element element) {
    static const std::set<std::string_view> kinds{"g",    "svg",     "use",  "image",   "text",     "path",
                                                  "rect", "ellipse", "line", "polygon", "polyline", "circle"};
    return kinds.contains(element.name());
}

// What every skin hides is there for an animation to show, so it is baked all the same.
// What only some skins hide is missing from those.
void uncoverForAnimations(const std::vector<pugi::xml_document>& drawings) {
    std::vector<std::vector<Element>> skins;
    skins.reserve(drawings.size());
    for (const pugi::xml_document& drawing : drawings)
        skins.push_back(elementsOf(drawing.document_element()));
    // Elements are matched between skins by their place in the list, so the skins must have the
    // same elements in the same order.
    for (size_t i = 0; i < skins.front().size(); ++i) {
        if (!isPartOrImage(skins.front()[i])) continue;
        if (!std::ranges::all_of(skins, [&](const auto& elements) { return isHidden(elements[i]); }))
            continue;
        for (std::vector<Element>& elements : skins) elements[i].attribute("display").set_name(hiddenMark);
    }
}

// Also gives the drawing the size in pixels that it is baked at.
Canvas fitCanvas(Element root) {
    const std::vector<double> view =
        at("viewBox", [&] { return numbers(root.attribute("viewBox").value(), 4); });
    const double resolution = number(root.attribute("data-resolution").as_string("1"));
    if (resolution <= 0) fail("data-resolution must be above 0");
    // Pixels are whole, so the view grows to fit them and the scale stays exact. A width of 10.3
    // at resolution 2 needs 20.6 pixels, so 21 are baked and the view becomes 10.5 wide. The
    // canvas returned keeps 10.3.
    const Point pixels{std::ceil(view[2] * resolution), std::ceil(view[3] * resolution)};
    setAttribute(root, "width", fmt::format("{}", pixels.x));
    setAttribute(root, "height", fmt::format("{}", pixels.y));
    setAttribute(root, "viewBox",
                 fmt::format("{} {} {} {}", view[0], view[1], pixels.x / resolution, pixels.y / resolution));
    return {{view[0], view[1]}, {view[2], view[3]}, resolution};
}

Point inDrawing(Element element, Point point) {
    const cairo_matrix_t transform = transformToDrawing(element);
    cairo_matrix_transform_point(&transform, &point.x, &point.y);
    return point;
}

Area boxInPixels(Element part, const Canvas& canvas) {
    const std::vector<double> box = numbers(part.attribute("data-box").value(), 4);
    std::set<int> xs;
    std::set<int> ys;
    // All four corners are needed, because the part may be turned or mirrored: any of them can end
    // up leftmost or topmost.
    for (const Point corner : {Point{0, 0}, Point{box[2], 0}, Point{0, box[3]}, Point{box[2], box[3]}}) {
        const Point pixel =
            (inDrawing(part, Point{box[0], box[1]} + corner) - canvas.topLeft) * canvas.resolution;
        // Rounds to the nearest pixel, halves upwards below zero too: -2.5 gives -2. The sets sort
        // the results, so their ends are the box's edges; corners at 3.4 and 12.6 become 3 and 13,
        // a width of 10.
        xs.insert(static_cast<int>(std::floor(pixel.x + 0.5)));
        ys.insert(static_cast<int>(std::floor(pixel.y + 0.5)));
    }
    return {*xs.begin(), *ys.begin(), *xs.rbegin() - *xs.begin(), *ys.rbegin() - *ys.begin()};
}

// A drawing of just these shapes, inside bare copies of the groups around them.
std::string isolate(const std::vector<Element>& shapes, Element root) {
    pugi::xml_document drawing;
    // The document stands for the old root's parent, which is where copyOf() stops climbing.
    std::map<Element, Element> copies{{root.parent(), drawing}};
    const std::function<Element(Element)> copyOf = [&](Element group) {
        // Shapes from one group share a single copy of it, with its transform and other
        // attributes, and keep their order inside.
        if (copies.contains(group)) return copies[group];
        Element copy = copyOf(group.parent()).append_child(group.name());
        for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
        return copies[group] = copy;
    };
    for (const Element shape : shapes) copyOf(shape.parent()).append_copy(shape);

    // Of two elements with one id the first counts, so the whole ones go before the bare copies.
    Element defs = copyOf(root).prepend_child("defs");
    for (const pugi::xpath_node& style : root.select_nodes("//style")) defs.append_copy(style.node());
    copyDefinitions(referencesOf(copyOf(root)), root, defs);
    return svgText(copyOf(root));
}

// Takes the first part whose parent is already placed, over and over: root, "hand" on "arm", "arm"
// on root come out as root, "arm", "hand". The very first is placed unchecked, so the root must
// lead the list. A loop of parents or an unknown one leaves nothing to take and fails.
std::vector<Part> parentsFirst(std::vector<Part> waiting) {
    std::vector<Part> placed;
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(
            waiting, [&](const Part& part) { return placed.empty() || findPart(placed, part.parent) >= 0; });
        if (next == waiting.end()) {
            fail("the data-parent of \"{}\" does not lead to the root", waiting.front().id);
        }
        placed.push_back(*next);
        waiting.erase(next);
    }
    return placed;
}

class Cutter {
public:
    // The canvas is fitted before anything is visited, since boxes are worked out in its pixels
    // and the pictures copy the root's new size.
    explicit Cutter(Element drawing) : root(drawing), cutting{fitCanvas(drawing), {Part{"root"}}} {}

    Cutting cut() {
        for (const Element child : root.children()) visit(child, {{"root"}});
        closeLayer();
        cutting.parts = parentsFirst(cutting.parts);
        return cutting;
    }

private:
    // The enclosures are passed by value, so what one element adds is gone again for its siblings.
    void visit(Element element, std::vector<Enclosure> enclosures) {
        if (!drawsInPlace(element)) return;
        if (isPart(element)) {
            addPart(element, enclosures.back().part);
            enclosures.push_back({cutting.parts.back().id});
        }
        // An element that is both part and image is an image of itself; otherwise the image
        // belongs to the nearest part around it.
        if (const pugi::xml_attribute image = element.attribute("data-image")) {
            enclosures.back().image = image.value();
            addImage(element, enclosures.back());
        }
        // Looks below the element only. With no part or image inside, the whole element is one
        // shape and is not taken apart.
        if (element.find_node(isPartOrImage)) {
            for (const Element child : element.children()) visit(child, enclosures);
        } else if (!isBareBone(element)) {
            addShape(element, enclosures);
        }
    }

    void addPart(Element element, const std::string& around) {
        const std::string id = element.attribute("id").value();
        if (id.empty()) fail("a part with data-pivot needs an id");
        // The root is in the list from the start, so no part can take its name either.
        if (findPart(cutting.parts, id) >= 0) fail("two parts are called \"{}\"", id);
        at(id, [&] {
            const std::vector<double> own = numbers(element.attribute("data-pivot").value(), 2);
            const Point pivot = inDrawing(element, {own[0], own[1]});
            cutting.parts.push_back({.id = id,
                                     .parent = element.attribute("data-parent").as_string(around.c_str()),
                                     .pivot = {pivot.x, -pivot.y},
                                     .startsHidden = !element.attribute(hiddenMark).empty()});
            if (element.attribute("data-box")) boxes[id] = boxInPixels(element, cutting.canvas);
        });
    }

    void addImage(Element element, const Enclosure& enclosure) {
        Part& part = cutting.parts[findPart(cutting.parts, enclosure.part)];
        part.images.push_back(enclosure.image);
        // Stays empty when all of the part's images start hidden.
        if (part.firstImage.empty() && !element.attribute(hiddenMark)) part.firstImage = enclosure.image;
    }

    void addShape(Element shape, std::vector<Enclosure> enclosures) {
        // The image moves from the enclosure to the picture's name, so that neighbouring images of
        // one part compare equal and share a layer. "open" and "shut" of "mouth" become one slot
        // with two pictures. Images of outer parts stay, as they decide whether the layer shows.
        const std::string image = std::exchange(enclosures.back().image, "");
        const bool isImage = !image.empty();
        // The layer open at the start has no enclosures, so the first shape always begins a new
        // one.
        if (open.enclosures != enclosures || open.holdsImages != isImage) {
            closeLayer();
            open = {.enclosures = enclosures, .holdsImages = isImage};
        }
        openShapes[isImage ? image : open.part()].push_back(shape);
    }

    void closeLayer() {
        // True before the first shape, and for a drawing without any.
        if (openShapes.empty()) return;
        for (const auto& [name, shapes] : openShapes) open.pictures[name] = isolate(shapes, root);
        // Each layer of a part with a data-box gets that same box.
        if (boxes.contains(open.part())) open.box = boxes[open.part()];
        cutting.layers.push_back(open);
        openShapes.clear();
    }

    Element root;
    Cutting cutting;
    std::map<std::string, Area> boxes;
    Layer open;
    std::map<std::string, std::vector<Element>> openShapes;
};

}  // namespace

std::vector<Cutting> cutSkins(const std::vector<Variant>& skins) {
    std::vector<pugi::xml_document> drawings;
    drawings.reserve(skins.size());
    for (const Variant& skin : skins) drawings.push_back(parseSvg(skin.svg));
    uncoverForAnimations(drawings);

    std::vector<Cutting> cuttings;
    for (const pugi::xml_document& drawing : drawings) {
        cuttings.push_back(Cutter(drawing.document_element()).cut());
        // Slots are numbered alike in all skins, so a skin with more or fewer layers would put its
        // pictures in the wrong ones.
        if (cuttings.back().layers.size() != cuttings.front().layers.size())
            fail("the skins differ in their parts");
    }
    return cuttings;
}

int findPart(const std::vector<Part>& parts, const std::string& id) {
    const auto part = std::ranges::find(parts, id, &Part::id);
    return part == parts.end() ? -1 : static_cast<int>(part - parts.begin());
}

}  // namespace zentaqo::bake
