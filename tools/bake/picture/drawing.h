// Loads an SVG together with all that it borrows from other files, as one self-contained document.
#pragma once

#include "bake/picture/svg.h"

namespace zentaqo::bake {

// A borrowed element's id becomes the lender's number, this mark, and the id it had.
constexpr std::string_view borrowedMark = "--";

pugi::xml_document loadDrawing(const Path& file);

}  // namespace zentaqo::bake
