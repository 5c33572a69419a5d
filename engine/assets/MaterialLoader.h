#pragma once
// Materials authored as files: "<name>.mat.json" holds one JSON object
//
//   {"shader": "Lit", "renderQueue": 0,
//    "colors": {"_Color": "#E53935"},
//    "floats": {"_Gloss": 0.3, "_Shininess": 18}}
//
// "shader" is required, the rest optional; colours are written as the
// prefab fields write them ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]). Any
// other member or a value of the wrong kind makes the file broken, so a typo
// in a property name is caught when the material loads, not on screen.
#include <string>

#include "engine/render/Material.h"

namespace eng {

// The material a file describes, or null with `error` saying why.
MaterialPtr ParseMaterial(const std::string& text, std::string& error);

}  // namespace eng
