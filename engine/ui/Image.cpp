/*
 * Draws a sprite or a flat colour as one quad, a nine-cell grid, a cut-down quad or a triangle
 * fan. Paint picks the route from the type and, where there is a sprite, asks it for a texture at
 * the size RasterSize gives. Prepare uses the same RasterSize, so the raster started early is the
 * one Paint asks for if nothing has changed in between. A sprite that has no texture to give draws
 * nothing for that call.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIPainter.h"

namespace eng {

namespace {
int Px(float v) {
    return static_cast<int>(std::lround(std::fabs(v)));
}
}  // namespace

Vec2 Image::NativeSize() const {
    return sprite_ ? sprite_->size() : Vec2{100, 100};
}

void Image::SetNativeSize() {
    if (auto* rt = rectTransform()) rt->SetSize(NativeSize());
}

// Callers check for a sprite first, as the sliced case reads it. At scale 2 on a 300 x 100 rect, a
// bordered 60 x 60 sprite gives 120 x 120 when sliced and 600 x 200 when simple.
std::pair<int, int> Image::RasterSize(const Mat4& world, const Rect& rect) const {
    Vec2 s = PixelScale(world);
    // A sliced image keeps its borders unstretched: it is made at its own size.
    Vec2 size =
        type_ == Type::Sliced && sprite_->border() != Vec4{} ? sprite_->size() : rect.size();
    return {Px(size.x * s.x), Px(size.y * s.y)};
}

void Image::Prepare(UIPainter& painter, const Mat4& world, const Rect& rect, bool atRest) {
    if (!sprite_ || rect.width <= 0 || rect.height <= 0) return;
    // Paint draws nothing for an empty fill, so no raster is started.
    if (type_ == Type::Filled && fillAmount_ <= 0) return;
    auto [w, h] = RasterSize(world, rect);
    sprite_->Prepare(painter.renderer(), w, h, atRest);
}

void Image::Paint(UIPainter& painter, const Mat4& world, const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // A sliced image without a sprite or borders falls through to the plain quad below.
    if (type_ == Type::Sliced && sprite_ && sprite_->border() != Vec4{})
        return PaintSliced(painter, world, rect);
    if (type_ == Type::Filled) return PaintFilled(painter, world, rect);
    Vec3 c[4];
    WorldCorners(world, rect, c);
    if (!sprite_) return painter.Fill(c, color_);
    auto [w, h] = RasterSize(world, rect);
    if (TexturePtr t = sprite_->TextureFor(painter.renderer(), w, h))
        painter.Blit(*t, c, {}, color_);
}

void Image::PaintSliced(UIPainter& painter, const Mat4& world, const Rect& r) {
    Vec2 size = sprite_->size();
    auto [w, h] = RasterSize(world, r);
    TexturePtr t = sprite_->TextureFor(painter.renderer(), w, h);
    if (!t) return;
    Vec4 b = sprite_->border();
    // Borders wider than the rect shrink together, as far as the rect allows.
    float fx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    // Borders of 30 and 30 in a rect 40 high scale by 2/3 to 20 each, which leaves no middle row.
    float fy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    float xs[4] = {r.x, r.x + b.x * fx, r.x + r.width - b.z * fx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * fy, r.y + r.height - b.w * fy, r.y + r.height};
    float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
    // Texture v grows downwards while ys grows upwards, so v starts at 1. With a bottom border of
    // 20 in a sprite 100 high, the bottom row samples v from 0.8 to 1.
    float vs[4] = {1, 1 - b.y / size.y, b.w / size.y, 0};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            Vec3 c[4];
            WorldCorners(world, cell, c);
            painter.Blit(*t, c, {us[i], vs[j + 1], us[i + 1], vs[j]}, color_);
        }
    }
}

void Image::PaintFilled(UIPainter& painter, const Mat4& world, const Rect& r) {
    if (fillAmount_ <= 0) return;
    TexturePtr t = nullptr;
    if (sprite_) {
        auto [w, h] = RasterSize(world, r);
        t = sprite_->TextureFor(painter.renderer(), w, h);
    }
    // Without this, a sprite with no texture would be drawn as a solid block of colour.
    if (sprite_ && !t) return;
    float a = fillAmount_;
    if (fillMethod_ != FillMethod::Radial360) {
        Rect part = r;
        UV uv;
        if (fillMethod_ == FillMethod::Horizontal) {
            // The quad and its UVs are cut alike, so the sprite is revealed and not squeezed. A
            // quarter fill from the right of a 200 wide rect is 50 wide, starts at x + 150 and has
            // u0 = 0.75.
            part.width = r.width * a;
            if (fillOrigin_ == 1)
                part.x = r.x + r.width - part.width, uv.u0 = 1 - a;
            else
                uv.u1 = a;
        } else {
            part.height = r.height * a;
            if (fillOrigin_ == 1)
                part.y = r.y + r.height - part.height, uv.v1 = a;
            else
                uv.v0 = 1 - a;
        }
        Vec3 c[4];
        WorldCorners(world, part, c);
        if (t)
            painter.Blit(*t, c, uv, color_);
        else
            painter.Fill(c, color_);
        return;
    }
    // Radial: a fan from the centre to the rect's edge, with the corners
    // that fall inside the sweep as extra points so the edges stay straight.
    const float startDeg[4] = {-90, 0, 90, 180};
    // SetFillOrigin stores any integer, so the index is clamped here.
    float start = startDeg[std::clamp(fillOrigin_, 0, 3)] * kDeg2Rad;
    // With y up, clockwise means falling angles: a quarter fill from the bottom runs from -90 to
    // -180 degrees, the left side.
    float sweep = a * 2 * kPi * (fillClockwise_ ? -1.0f : 1.0f);
    Vec2 centre = r.center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    std::vector<float> angles{start};
    float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                        std::atan2(-hh, hw)};
    std::vector<float> inside;
    for (float cAng : corners) {
        // Distance along the sweep direction from the start to this corner.
        float d = (cAng - start) * (fillClockwise_ ? -1.0f : 1.0f);
        // fmod keeps the sign, so negative distances are lifted into one turn. Clockwise from -90
        // in a square, the corner at 135 degrees gives -225, which becomes 135; the one at -135
        // gives 45 and is the only corner inside a quarter sweep.
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 0 && d < std::fabs(sweep)) inside.push_back(d);
    }
    std::sort(inside.begin(), inside.end());
    for (float d : inside) angles.push_back(start + d * (fillClockwise_ ? -1.0f : 1.0f));
    angles.push_back(start + sweep);
    auto edge = [&](float ang) {
        Vec2 d{std::cos(ang), std::sin(ang)};
        // The ray ends at whichever side it meets first. A direction almost parallel to a side
        // gets a huge distance, which avoids dividing by zero and leaves the other side to decide.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f;
        return centre + d * std::min(tx, ty);
    };
    std::vector<Vec3> pts;
    std::vector<SDL_FPoint> uvs;
    auto add = [&](Vec2 p) {
        pts.push_back(world.MultiplyPoint({p.x, p.y, 0}));
        // Paint has already turned away rects without width or height, so these divisions hold.
        uvs.push_back({(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height});
    };
    // Each wedge is a separate triangle that repeats the centre. The quarter sweep above has three
    // angles, so it makes two triangles from six points.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        add(centre);
        add(edge(angles[i]));
        add(edge(angles[i + 1]));
    }
    painter.Triangles(t.get(), pts, uvs, color_);
}

void Image::Describe(ComponentFields& f) {
    f.Add("color", &Image::color_);
    f.Add("raycastTarget", &Image::raycastTarget_);
    f.Add("sprite", &Image::sprite_);
    f.Enum("imageType", &Image::type_, {"Simple", "Sliced", "Filled"});
    f.Enum("fillMethod", &Image::fillMethod_, {"Horizontal", "Vertical", "Radial360"});
    f.Add("fillAmount", &Image::fillAmount_);
    f.Add("fillOrigin", &Image::fillOrigin_);
    f.Add("fillClockwise", &Image::fillClockwise_);
}

}  // namespace eng
