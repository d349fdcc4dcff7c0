/*
 * Turns a drawing into the variants to be baked from it. readVariants() loads the drawing with all
 * it borrows and writes it back to text once; makeVariant() then starts from that text for each
 * table row. It swaps colours in the text, parses it, applies the remaining cells to the tree and
 * fills the row's name into data-out. Parsing anew for each row keeps one row's changes out of the
 * next.
 */
#include "bake/picture/variants.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "bake/picture/drawing.h"
#include "bake/table.h"

namespace zentaqo::bake {
namespace {

using Palette = std::map<std::string, std::string>;

// "#Fa3" and "#FFAA33" are both "#ffaa33".
std::string spelledOut(std::string colour) {
    // tolower() is undefined for negative values, which a plain char can have, hence the cast.
    for (char& digit : colour) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (colour.size() != 4) return colour;
    return {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
}

// In one pass, so that two colours can change places.
std::string recoloured(std::string text, const Palette& palette) {
    // The search goes on after the '#' at i, so a colour just written is not looked up again.
    for (size_t i = text.find('#'); i != std::string::npos; i = text.find('#', i + 1)) {
        // A colour ends at the closing quote of an attribute, or at a semicolon, space or brace in
        // a style.
        const std::string colour = text.substr(i, text.find_first_of("\"; }", i) - i);
        const auto swap = palette.find(spelledOut(colour));
        // A link such as href="#fff" names an id, not a colour. In url(#fff) the bracket stays
        // part of what is looked up, so it does not match the colour #fff.
        const bool isLink = std::string_view(text).substr(0, i).ends_with("href=\"");
        if (swap != palette.end() && !isLink) text.replace(i, colour.size(), swap->second);
    }
    return text;
}

Palette paletteOf(const Row& row) {
    Palette palette;
    for (const auto& [heading, value] : row.cells) {
        if (heading.starts_with('#')) palette[spelledOut(heading)] = value;
    }
    return palette;
}

// The drawing's own element with this id, or else the borrowed ones.
std::vector<Element> named(Element root, const std::string& id) {
    if (const Element own = findById(root, id)) return {own};
    std::vector<Element> borrowed = elementsOf(root);
    const std::string ending = std::string(borrowedMark) + id;
    // Borrowed ids keep their old name after the mark, so "hat" finds "_1--hat" and "_2--hat"
    // alike, and a change then reaches all of them.
    std::erase_if(borrowed, [&](Element element) {
        return !std::string_view(element.attribute("id").value()).ends_with(ending);
    });
    if (borrowed.empty()) fail("nothing has the id \"{}\"", id);
    return borrowed;
}

void set(Element root, const std::string& id, const std::string& attribute, const std::string& value) {
    for (const Element element : named(root, id)) {
        // The column "title.text" replaces the element's text content and is not written as an
        // attribute.
        if (attribute == "text") {
            element.text().set(value.c_str());
        } else {
            setAttribute(element, attribute.c_str(), value);
        }
    }
}

void applyCell(Element root, const Row::Cell& cell) {
    const auto& [heading, value] = cell;
    // These are used elsewhere: colours before parsing, name and skin in makeVariant().
    if (heading == "name" || heading == "skin" || heading.starts_with('#')) return;
    if (heading == "show" || heading == "hide") {
        for (const std::string& id : words(value, " ,")) {
            set(root, id, "display", heading == "show" ? "inline" : "none");
        }
        return;
    }
    // The last dot divides, so an id may contain dots itself: "arm.left.fill" sets fill on
    // "arm.left".
    const size_t dot = heading.rfind('.');
    if (dot == std::string::npos) fail("\"{}\" is not a kind of column", heading);
    set(root, heading.substr(0, dot), heading.substr(dot + 1), value);
}

Variant makeVariant(const Path& source, const std::string& svg, const Row& row) {
    const pugi::xml_document drawing = parseSvg(recoloured(svg, paletteOf(row)));
    const Element root = drawing.document_element();
    for (const Row::Cell& cell : row.cells) applyCell(root, cell);

    const std::string out = root.attribute("data-out").value();
    if (row["name"].empty() && out.find("{}") != std::string::npos)
        fail("no name fills the {{}} in data-out");
    // With the name "gold", "ui/{}.png" gives the output ui/gold.png and no frame, while
    // "ui/icons.plist#{}.png" gives the output ui/icons.plist and the frame gold.png.
    const std::vector<std::string> fileAndFrame = split(replaced(out, "{}", row["name"]), '#');
    return {.source = source,
            .output = fileAndFrame[0],
            .frame = fileAndFrame.size() > 1 ? fileAndFrame[1] : "",
            .skin = row["skin"],
            .svg = svgText(root)};
}

}  // namespace

std::vector<Variant> readVariants(const Path& source) {
    const pugi::xml_document drawing = loadDrawing(source);
    if (!drawing.document_element().attribute("data-out")) return {};
    const std::string svg = svgText(drawing.document_element());

    const Path table = Path(source).replace_extension(".table");
    // Without a table the drawing is its own single variant, made from a row with no cells.
    if (!exists(table)) return {makeVariant(source, svg, {})};
    std::vector<Variant> variants;
    for (const Row& row : readTable(table)) {
        variants.push_back(at(row.place, [&] { return makeVariant(source, svg, row); }));
    }
    return variants;
}

}  // namespace zentaqo::bake
