// What the baker needs to know of SVG documents: their elements, references and transforms.
#pragma once

#include <cairo.h>

#include <functional>
#include <pugixml.hpp>

#include "bake/text.h"

namespace zentaqo::bake {

using Element = pugi::xml_node;

pugi::xml_document parseSvg(const std::string& text);
std::string svgText(Element element);

// `top` and every element inside it, in document order.
std::vector<Element> elementsOf(Element top);
Element findById(Element top, std::string_view id);
void setAttribute(Element element, const char* name, const std::string& value);
bool isHidden(Element element);

// The ids that `top` and its contents point at, by `href="#id"` or `url(#id)`.
std::vector<std::string> referencesOf(Element top);
// Copies the elements of `from` with these ids into `defs`, and all that those point at in turn.
void copyDefinitions(std::vector<std::string> ids, Element from, Element defs);

// From the element's own coordinates to the drawing's.
cairo_matrix_t transformToDrawing(Element element);

}  // namespace zentaqo::bake
