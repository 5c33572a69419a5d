#pragma once
// A line of text standing in the world (the counters on board pieces): a
// quad in the local x-y plane, read when looking along the local +z, centred
// on the object and turned with it. Drawn unlit, sorted with the meshes.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class ComponentFields;

class WorldText : public Drawable {
  public:
    const char* TypeName() const override { return "WorldText"; }
    static void Describe(ComponentFields& f);

    std::string text;
    Color color = Color::White();
    float height = 0.4f;  // world units from the top of a line to its bottom
    int pixelSize = 48;   // raster resolution of the text
    bool bold = true;

    void SetText(std::string t) { text = std::move(t); }
    void Draw(DrawList& list) const override;
};

}  // namespace eng
