/*
 * Converts world-space quads and triangle lists into renderer calls, applying the group alpha and
 * the current clip. Upright quads take a rectangle path; the others are split into triangles and
 * go through Triangles. Clips form a stack whose top is already cut to those below it, so
 * ApplyClip only has to look at the last entry.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCalls.h"

namespace eng {

namespace {
// Corners form an upright rectangle (no rotation, no shear).
bool Upright(const Vec3 c[4]) {
    // Compares left, right, top and bottom edges within a thousandth of a pixel. A mirrored quad
    // passes as well, which is why Fill sorts its corners and Blit tests their order.
    return Approximately(c[0].x, c[1].x, 1e-3f) && Approximately(c[2].x, c[3].x, 1e-3f) &&
           Approximately(c[1].y, c[2].y, 1e-3f) && Approximately(c[0].y, c[3].y, 1e-3f);
}
}  // namespace

UIPainter::UIPainter(SDL_Renderer* renderer, int screenHeight)
    : renderer_(renderer), screenHeight_(screenHeight) {}

UIPainter::~UIPainter() {
    // Lifts a clip still pushed at the end, so it does not stay on the renderer, which outlives
    // this object's use of it.
    if (!clips_.empty()) draw::SetClip(renderer_, nullptr);
}

// Group alpha scales only the colour's alpha; 0.5 under a group at 0.5 becomes 0.25 before
// conversion to a byte.
SDL_Color UIPainter::ToColor(const Color& c) const {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a * alpha_)};
}

void UIPainter::Fill(const Vec3 corners[4], const Color& color) {
    SDL_Color c = ToColor(color);
    if (c.a == 0) return;
    if (Upright(corners)) {
        SDL_FPoint a = ToPixels(corners[1]), b = ToPixels(corners[3]);
        SDL_Rect r{static_cast<int>(std::lround(std::min(a.x, b.x))),
                   static_cast<int>(std::lround(std::min(a.y, b.y))), 0, 0};
        // Size is the difference of rounded edges, not a rounded size, so neighbours meet without
        // a gap: edges at 10.4 and 20.6 give 10 to 21, and a quad starting at 20.6 starts at 21.
        r.w = static_cast<int>(std::lround(std::max(a.x, b.x))) - r.x;
        r.h = static_cast<int>(std::lround(std::max(a.y, b.y))) - r.y;
        draw::SetColor(renderer_, c);
        if (c.a == 255) {
            // An opaque fill needs no blending, and the software renderer's
            // blended fill is several times slower over a whole screen.
            SDL_BlendMode before = SDL_BLENDMODE_BLEND;
            SDL_GetRenderDrawBlendMode(renderer_, &before);
            draw::SetBlendMode(renderer_, SDL_BLENDMODE_NONE);
            draw::FillRect(renderer_, r);
            // Puts the caller's blend mode back, as later translucent fills rely on it.
            draw::SetBlendMode(renderer_, before);
        } else {
            draw::FillRect(renderer_, r);
        }
        return;
    }
    // Two triangles sharing the diagonal from lower left to upper right.
    std::vector<Vec3> pts{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    std::vector<SDL_FPoint> uvs(6, SDL_FPoint{0, 0});
    Triangles(nullptr, pts, uvs, color);
}

void UIPainter::Blit(const Texture& texture, const Vec3 corners[4], const UV& uv,
                     const Color& color) {
    SDL_Color c = ToColor(color);
    if (c.a == 0 || texture.empty()) return;
    // A mirrored quad goes to the triangles below, because a plain copy into a rectangle cannot
    // flip the image.
    if (Upright(corners) && corners[2].x > corners[0].x && corners[2].y > corners[0].y) {
        SDL_FPoint a = ToPixels(corners[1]), b = ToPixels(corners[3]);
        SDL_Rect dst{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
        dst.w = static_cast<int>(std::lround(b.x)) - dst.x;
        dst.h = static_cast<int>(std::lround(b.y)) - dst.y;
        if (dst.w <= 0 || dst.h <= 0) return;
        // The source is rounded to whole texels by its edges; a region that shrinks to nothing is
        // skipped.
        SDL_Rect src{static_cast<int>(std::lround(uv.u0 * texture.width())),
                     static_cast<int>(std::lround(uv.v0 * texture.height())), 0, 0};
        src.w = static_cast<int>(std::lround(uv.u1 * texture.width())) - src.x;
        src.h = static_cast<int>(std::lround(uv.v1 * texture.height())) - src.y;
        if (src.w <= 0 || src.h <= 0) return;
        // Colour and alpha modulation stay on the texture between draws, so they are set before
        // each copy.
        SDL_SetTextureColorMod(texture.sdl(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture.sdl(), c.a);
        draw::Copy(renderer_, texture.sdl(), src, dst);
        return;
    }
    std::vector<Vec3> pts{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    // Lower corners take v1 and upper ones v0, because v grows downwards while world y grows
    // upwards.
    std::vector<SDL_FPoint> uvs{{uv.u0, uv.v1}, {uv.u0, uv.v0}, {uv.u1, uv.v0},
                                {uv.u0, uv.v1}, {uv.u1, uv.v0}, {uv.u1, uv.v1}};
    Triangles(&texture, pts, uvs, color);
}

void UIPainter::Triangles(const Texture* texture, const std::vector<Vec3>& points,
                          const std::vector<SDL_FPoint>& uvs, const Color& color) {
    SDL_Color c = ToColor(color);
    if (c.a == 0 || points.empty()) return;
    std::vector<SDL_Vertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        SDL_FPoint p = ToPixels(points[i]);
        // Whole-pixel vertices keep screenshots the same from run to run.
        v[i].position = {std::round(p.x), std::round(p.y)};
        v[i].color = c;
        // Points without a matching uv get (0, 0), so a short list is never read past its end.
        v[i].tex_coord = i < uvs.size() ? uvs[i] : SDL_FPoint{0, 0};
    }
    // A null or empty texture draws the triangles in plain vertex colour.
    SDL_Texture* t = texture && !texture->empty() ? texture->sdl() : nullptr;
    if (t) {
        // Colour travels in the vertices here, so a tint left on the texture by an earlier Blit is
        // cleared.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    draw::Geometry(renderer_, t, v.data(), static_cast<int>(v.size()));
}

// World y points up, so the rectangle's top left combines the smallest x with the largest y.
void UIPainter::PushClip(Vec2 worldMin, Vec2 worldMax) {
    SDL_FPoint a = ToPixels({worldMin.x, worldMax.y, 0}), b = ToPixels({worldMax.x, worldMin.y, 0});
    SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    // Swapped bounds give size 0, which clips everything, not a negative size.
    r.w = std::max(0, static_cast<int>(std::lround(b.x)) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(b.y)) - r.y);
    if (!clips_.empty()) {
        SDL_Rect out{};
        // Cuts the new clip to the enclosing one: 80 to 150 inside 0 to 100 leaves 80 to 100. With
        // no overlap the entry is kept at size 0, so pushes and pops stay paired.
        if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = {r.x, r.y, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    ApplyClip();
}

// Brings back the enclosing clip, or none after the last pop; an extra pop on an empty stack does
// no harm.
void UIPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void UIPainter::ApplyClip() {
    if (clips_.empty()) {
        draw::SetClip(renderer_, nullptr);
    } else if (clips_.back().w == 0 || clips_.back().h == 0) {
        // SDL reads an empty clip rect as "no clipping"; clip to a pixel off screen instead.
        SDL_Rect none{-2, -2, 1, 1};
        draw::SetClip(renderer_, &none);
    } else {
        draw::SetClip(renderer_, &clips_.back());
    }
}

}  // namespace eng
