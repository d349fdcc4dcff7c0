/*
 * Loads an SVG and brings what it links to in other files into the one document. load() parses a
 * file, and borrowFromOthers() walks its elements: a linked PNG becomes inline data, a linked
 * drawing a nested copy, and a link to one element a local link whose target is copied in after
 * the walk. Lenders go through load() too, so borrowing can nest.
 */
#include "bake/picture/drawing.h"

#include <glib.h>

#include <algorithm>
#include <map>
#include <memory>

namespace zentaqo::bake {
namespace {

pugi::xml_document load(const Path& file, std::vector<Path> borrowers);

// Ids and the local links to them change together, so the links inside a lender still hold: with
// the prefix "_1--", the id "hat" becomes "_1--hat" and "url(#hat)" becomes "url(#_1--hat)".
void prefixIds(Element top, const std::string& prefix) {
    for (const Element element : elementsOf(top)) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = replaced(attribute.value(), "url(#", "url(#" + prefix);
            if (name == "id") value.insert(0, prefix);
            if (name == "href" && value.starts_with('#')) value.insert(1, prefix);
            attribute.set_value(value.c_str());
        }
    }
}

void embedPng(Element image, const Path& file) {
    const std::string bytes = readFile(file);
    const std::unique_ptr<char, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    setAttribute(image, "href", fmt::format("data:image/png;base64,{}", encoded.get()));
}

// The element becomes a group around the whole other drawing, which so stays sharp at any size.
void embedDrawing(Element element, Element drawing) {
    Element inner = element.append_copy(drawing);
    // Without a viewBox, a new width and height would crop the copy instead of scaling it. It must
    // be made from the copy's own size, before the loop below overwrites that.
    if (!inner.attribute("viewBox")) {
        setAttribute(inner, "viewBox",
                     fmt::format("0 0 {} {}", inner.attribute("width").as_double(),
                                 inner.attribute("height").as_double()));
    }
    // The placement moves to the nested drawing, since a group has no use for it. Other
    // attributes, such as a transform, stay on the group.
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
        if (element.attribute(name)) setAttribute(inner, name, element.attribute(name).value());
        element.remove_attribute(name);
    }
    // What is a part in the other drawing is not one in this.
    for (Element borrowed : elementsOf(inner)) {
        borrowed.remove_attribute("data-pivot");
        borrowed.remove_attribute("data-image");
    }
    element.remove_attribute("href");
    element.set_name("g");
}

// One other file that a drawing borrows from, loaded once however many elements link to it.
struct Lender {
    std::string prefix;
    pugi::xml_document drawing;
    std::vector<std::string> lentIds;
};

void borrowFromOthers(Element root, const std::vector<Path>& borrowers) {
    std::map<Path, Lender> lenders;
    // The list is made before anything is embedded, so the walk does not enter nested copies,
    // whose links load() has already resolved.
    for (const Element element : elementsOf(root)) {
        const std::string href = element.attribute("href").value();
        if (href.empty() || href.starts_with('#') || href.starts_with("data:")) continue;
        const std::vector<std::string> fileAndId = split(href, '#');
        // A link is relative to the file it stands in, which is the last borrower. The normal form
        // lets two spellings of a path find the same lender, and lets load() recognise a circle.
        const Path file = (borrowers.back().parent_path() / fileAndId[0]).lexically_normal();
        if (file.extension() == ".png") {
            embedPng(element, file);
            continue;
        }

        Lender& lender = lenders[file];
        // An empty prefix marks an entry just made. It is already counted in lenders.size(), so
        // the first prefix is "_1--".
        if (lender.prefix.empty()) {
            lender.prefix = fmt::format("_{}{}", lenders.size(), borrowedMark);
            lender.drawing = at(fileAndId[0], [&] { return load(file, borrowers); });
            prefixIds(lender.drawing.document_element(), lender.prefix);
        }
        if (fileAndId.size() == 1) {
            embedDrawing(element, lender.drawing.document_element());
            continue;
        }
        const std::string id = lender.prefix + fileAndId[1];
        if (!findById(lender.drawing, id)) fail("{} has no \"{}\"", fileAndId[0], fileAndId[1]);
        lender.lentIds.push_back(id);
        setAttribute(element, "href", "#" + id);
    }
    // Waiting until the walk is over lets copyDefinitions() see all the ids lent by a file
    // together and copy each just once.
    for (const auto& [file, lender] : lenders) {
        copyDefinitions(lender.lentIds, lender.drawing, root.append_child("defs"));
    }
}

pugi::xml_document load(const Path& file, std::vector<Path> borrowers) {
    // The list is passed by value and so holds only the chain down to this file. Two drawings in
    // turn may borrow from the same file, but a drawing that is reached again through its own
    // lenders fails here instead of recursing without end.
    if (std::ranges::count(borrowers, file) > 0) fail("it borrows from itself");
    borrowers.push_back(file);
    // The rest of the code looks only for the plain href.
    pugi::xml_document drawing = parseSvg(replaced(readFile(file), "xlink:href", "href"));
    borrowFromOthers(drawing.document_element(), borrowers);
    return drawing;
}

}  // namespace

pugi::xml_document loadDrawing(const Path& file) {
    return load(file.lexically_normal(), {});
}

}  // namespace zentaqo::bake
