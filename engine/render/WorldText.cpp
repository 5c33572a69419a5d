#include "engine/render/WorldText.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRaster.h"

namespace eng {

void WorldText::Draw(DrawList& list) const {
    if (text.empty() || color.a <= 0 || !list.renderer()) return;
    TexturePtr tex = TextRaster::Shared().Render(list.renderer(), text, pixelSize,
                                                 Color(color.r, color.g, color.b), bold);
    if (!tex || tex->empty() || tex->height() <= 0) return;
    const float h = height * 0.5f;
    const float w = h * static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    const Transform* t = transform();
    Vec3 bl = t->TransformPoint({-w, -h, 0}), tl = t->TransformPoint({-w, h, 0});
    Vec3 tr = t->TransformPoint({w, h, 0}), br = t->TransformPoint({w, -h, 0});
    // The texture carries the colour; vertices carry only the opacity.
    const Color c{1, 1, 1, color.a};
    const Color cs[3] = {c, c, c};
    const Vec2 uv1[3] = {{0, 0}, {0, 1}, {1, 1}}, uv2[3] = {{0, 0}, {1, 1}, {1, 0}};
    // Lifted a little towards the camera in the draw order: a label lying on
    // a box top sorts in front of that top.
    constexpr float kLift = -0.05f;
    list.BeginGroup(t->position(), kLift);
    list.AddTriangle({bl, tl, tr}, cs, DrawList::Cull::Back, kLift, tex->sdl(), uv1);
    list.AddTriangle({bl, tr, br}, cs, DrawList::Cull::Back, kLift, tex->sdl(), uv2);
}

}  // namespace eng
