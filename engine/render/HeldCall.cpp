/*
 * Turns draw calls into plain values that can be compared, measured and replayed later, possibly
 * at an offset. The factories copy in what a call needs, including the texture's mods, blend and
 * scale mode at that moment, since these may change before the replay. Geometry puts its vertices
 * in a list shared with other calls and keeps only a range of it, so Reach and Run must be given
 * that same list. Run puts the texture state back first, then issues the call through draw::now.
 */
#include "engine/render/HeldCall.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawCalls.h"

namespace eng::draw {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Without a texture the colour, mode and scale keep their zero defaults, so untextured geometry
// compares equal on those fields.
HeldCall Textured(HeldCall::Kind kind, SDL_Texture* texture) {
    HeldCall c;
    c.kind = kind;
    c.texture = texture;
    if (!texture) return c;
    SDL_GetTextureColorMod(texture, &c.color.r, &c.color.g, &c.color.b);
    SDL_GetTextureAlphaMod(texture, &c.color.a);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    c.mode = static_cast<std::uint32_t>(blend);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    c.scale = static_cast<std::uint32_t>(scale);
    return c;
}

}  // namespace

// Reads v[0] unconditionally, so n must be at least 1. For x from 2.5 to 7.2, ix is 2 - 1 = 1 and
// the width 8 + 1 - 1 = 8, covering pixels 1 to 8.
SDL_Rect VertexBounds(const SDL_Vertex* v, std::uint32_t n) {
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (std::uint32_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    const int ix = static_cast<int>(std::floor(x0)) - 1, iy = static_cast<int>(std::floor(y0)) - 1;
    return {ix, iy, static_cast<int>(std::ceil(x1)) + 1 - ix,
            static_cast<int>(std::ceil(y1)) + 1 - iy};
}

SDL_Rect HeldCall::Reach(const SDL_Vertex* vertices) const {
    switch (kind) {
        case Kind::Fill:
            return a;
        case Kind::Copy:
            return b;
        case Kind::Geometry:
            return VertexBounds(vertices + first, count);
        default:
            return {};
    }
}

HeldCall HeldCall::Color(SDL_Color color) {
    HeldCall c;
    c.kind = Kind::Color;
    c.color = color;
    return c;
}

HeldCall HeldCall::Blend(SDL_BlendMode mode) {
    HeldCall c;
    c.kind = Kind::Blend;
    c.mode = static_cast<std::uint32_t>(mode);
    return c;
}

HeldCall HeldCall::Clip(const SDL_Rect* clip) {
    HeldCall c;
    c.kind = Kind::Clip;
    // When off, the rect stays zero, so any two such calls compare equal.
    c.mode = clip ? 1 : 0;
    if (clip) c.a = *clip;
    return c;
}

HeldCall HeldCall::Clear() {
    HeldCall c;
    c.kind = Kind::Clear;
    return c;
}

HeldCall HeldCall::Fill(const SDL_Rect& rect) {
    HeldCall c;
    c.kind = Kind::Fill;
    c.a = rect;
    return c;
}

HeldCall HeldCall::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    HeldCall c = Textured(Kind::Copy, texture);
    c.a = src;
    c.b = dst;
    return c;
}

HeldCall HeldCall::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n,
                            std::vector<SDL_Vertex>& vertices) {
    HeldCall c = Textured(Kind::Geometry, texture);
    // An index rather than a pointer, because the list may reallocate as later calls append to it.
    c.first = static_cast<std::uint32_t>(vertices.size());
    c.count = static_cast<std::uint32_t>(n);
    vertices.insert(vertices.end(), v, v + n);
    return c;
}

// Unlike in Reach and Run, va and vb already point at each call's own first vertex. `first` is
// left out, since equal calls may sit at different places in their lists.
bool HeldCall::Same(const HeldCall& a, const SDL_Vertex* va, const HeldCall& b,
                    const SDL_Vertex* vb) {
    // The counts are compared before the vertices, so memcmp reads no further than either range.
    return a.kind == b.kind && a.texture == b.texture && SameRect(a.a, b.a) && SameRect(a.b, b.b) &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.mode == b.mode && a.scale == b.scale && a.count == b.count &&
           (a.kind != Kind::Geometry || std::memcmp(va, vb, a.count * sizeof(SDL_Vertex)) == 0);
}

void HeldCall::Run(SDL_Renderer* r, const SDL_Vertex* vertices, int dx, int dy) const {
    if (texture) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
        SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(scale));
    }
    // With dx = -100 and dy = -50, a rect at (120, 60) lands at (20, 10), its size unchanged.
    auto moved = [dx, dy](SDL_Rect rect) {
        return SDL_Rect{rect.x + dx, rect.y + dy, rect.w, rect.h};
    };
    switch (kind) {
        case Kind::Color:
            now::SetColor(r, color);
            break;
        case Kind::Blend:
            now::SetBlendMode(r, static_cast<SDL_BlendMode>(mode));
            break;
        case Kind::Clip: {
            const SDL_Rect clip = moved(a);
            now::SetClip(r, mode ? &clip : nullptr);
            break;
        }
        case Kind::Clear:
            now::Clear(r);
            break;
        case Kind::Fill:
            now::FillRect(r, moved(a));
            break;
        case Kind::Copy:
            // Only the destination moves; the source is in the texture's own pixels.
            now::Copy(r, texture, a, moved(b));
            break;
        case Kind::Geometry:
            if (dx == 0 && dy == 0) {
                now::Geometry(r, texture, vertices + first, static_cast<int>(count));
            } else {
                // Moved in a copy, as the held vertices must stay as caught for later comparisons
                // and runs.
                std::vector<SDL_Vertex> v(vertices + first, vertices + first + count);
                for (SDL_Vertex& p : v)
                    p.position.x += static_cast<float>(dx), p.position.y += static_cast<float>(dy);
                now::Geometry(r, texture, v.data(), static_cast<int>(count));
            }
            break;
    }
}

}  // namespace eng::draw
