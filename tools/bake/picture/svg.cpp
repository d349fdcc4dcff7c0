/*
 * Reads, searches and edits SVG trees, and works out where their elements lie. elementsOf()
 * flattens a tree, and referencesOf() builds on it to find local links, which copyDefinitions()
 * follows until it has copied all that is needed. transformToDrawing() combines the transforms of
 * an element and its ancestors into one cairo matrix. Elements are light handles into a document,
 * so that document must outlive them, and changes made through them change it.
 */
#include "bake/picture/svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

namespace zentaqo::bake {
namespace {

void collect(Element element, std::vector<Element>& elements) {
    elements.push_back(element);
    for (const Element child : element.children()) {
        if (child.type() == pugi::node_element) collect(child, elements);
    }
}

// Builds the matrix for one call of a transform attribute. SVG and cairo list the six numbers of a
// matrix in the same order, so they are passed straight on. Values left out get SVG's defaults:
// translate(5) does not move y, and scale(2) scales y by 2 as well.
cairo_matrix_t transformStep(const std::string& name, const std::vector<double>& values) {
    const auto value = [&](size_t i, double fallback = 0) {
        return i < values.size() ? values[i] : fallback;
    };
    const double angle = value(0) * std::numbers::pi / 180;
    if (name == "matrix") return {value(0), value(1), value(2), value(3), value(4), value(5)};
    if (name == "translate") return {1, 0, 0, 1, value(0), value(1)};
    if (name == "scale") return {value(0), 0, 0, value(1, value(0)), 0, 0};
    if (name == "skewX") return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(angle), 0, 1, 0, 0};
    if (name != "rotate") fail("\"{}\" is not a transform", name);
    cairo_matrix_t turn;
    // cairo applies the step added last first, so a point is moved by minus the centre, turned,
    // and moved back. rotate(90 10 0) leaves 10, 0 in place and takes 11, 0 to 10, 1.
    cairo_matrix_init_translate(&turn, value(1), value(2));
    cairo_matrix_rotate(&turn, angle);
    cairo_matrix_translate(&turn, -value(1), -value(2));
    return turn;
}

}  // namespace

pugi::xml_document parseSvg(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const std::string_view before = std::string_view(text).substr(0, result.offset);
        fail("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
    }
    return document;
}

std::string svgText(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

std::vector<Element> elementsOf(Element top) {
    std::vector<Element> elements;
    collect(top, elements);
    return elements;
}

// The top is tested on its own, because find_node() looks only at what is inside it. If nothing
// has the id, the result is a null element, which tests as false.
Element findById(Element top, std::string_view id) {
    const auto hasId = [&](Element element) { return element.attribute("id").value() == id; };
    return hasId(top) ? top : top.find_node(hasId);
}

void setAttribute(Element element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

// Looks only at the element's own attribute, not at its style or at a hidden parent.
bool isHidden(Element element) {
    return std::string_view(element.attribute("display").value()) == "none";
}

std::vector<std::string> referencesOf(Element top) {
    constexpr std::string_view opening = "url(#";
    std::vector<std::string> ids;
    for (const Element element : elementsOf(top)) {
        const std::string_view href = element.attribute("href").value();
        if (href.starts_with('#')) ids.emplace_back(href.substr(1));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            std::string_view rest = attribute.value();
            // One attribute can hold several references. Each round cuts the text off after the
            // opening it found, so "url(#a) url(#b)" gives a and then b.
            for (size_t i = rest.find(opening); i != std::string_view::npos; i = rest.find(opening)) {
                rest.remove_prefix(i + opening.size());
                ids.emplace_back(rest.substr(0, rest.find(')')));
            }
        }
    }
    return ids;
}

void copyDefinitions(std::vector<std::string> ids, Element from, Element defs) {
    std::set<std::string> copied;
    // The list grows while it is walked, as each definition adds the ids it points at. That calls
    // for an index, since growth can invalidate iterators. The set skips repeats, which also ends
    // the walk when definitions point at each other.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!copied.insert(ids[i]).second) continue;
        const Element definition = findById(from, ids[i]);
        if (!definition) fail("nothing has the id \"{}\"", ids[i]);
        defs.append_copy(definition);
        std::ranges::move(referencesOf(definition), std::back_inserter(ids));
    }
}

cairo_matrix_t transformToDrawing(Element element) {
    // The climb ends above the document with the matrix that changes nothing.
    if (!element) return {1, 0, 0, 1, 0, 0};
    cairo_matrix_t transform = transformToDrawing(element.parent());
    // Cutting at ')' and then at '(' takes "translate(10 0) scale(2)" apart into names and their
    // numbers.
    for (const std::string& call : split(element.attribute("transform").value(), ')')) {
        if (call.empty()) continue;
        const std::vector<std::string> halves = split(call, '(');
        const cairo_matrix_t step =
            transformStep(trimmed(replaced(halves[0], ",", "")), numbers(halves.back()));
        // The new step is applied before those gathered so far, so the rightmost call and the
        // innermost element act first: translate(10 0) scale(2) takes x = 3 to 16.
        cairo_matrix_multiply(&transform, &step, &transform);
    }
    return transform;
}

}  // namespace zentaqo::bake
