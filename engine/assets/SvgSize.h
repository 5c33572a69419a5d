#pragma once
// The natural size of an SVG document read from its root element's width and
// height (plain or "px" numbers), else its viewBox, so a sprite knows its size
// without rasterising the picture. Nullopt when neither gives a positive size:
// the caller then asks the rasteriser.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

std::optional<Vec2> SvgNaturalSize(std::string_view svg);

}  // namespace eng
