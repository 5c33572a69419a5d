#pragma once
// Pieces the draw tests share: a see-through gradient picture, an upright
// quad in world points and the pixels of a renderer or a surface.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace drawtest {

using Pixels = std::vector<std::uint32_t>;

// 16 x 16, alpha growing downwards; `shift` moves the red ramp. `format`:
// the surface's (the SVG rasteriser gives ABGR8888, fonts ARGB8888).
inline eng::TexturePtr Gradient(SDL_Renderer* renderer, int shift = 0,
                                Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            p[y * 16 + x] = (static_cast<std::uint32_t>(40 + y * 13) << 24) |
                            (static_cast<std::uint32_t>((x * 16 + shift) & 255) << 16) |
                            (y * 16 << 8) | 200;
    if (format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* as = SDL_ConvertSurfaceFormat(s, format, 0);
        SDL_FreeSurface(s);
        s = as;
    }
    eng::TexturePtr t = eng::Texture::FromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// Corners as the painter takes them: lower-left, upper-left, upper-right, lower-right.
inline void Quad(float x0, float y0, float x1, float y1, eng::Vec3 out[4]) {
    out[0] = {x0, y0, 0}, out[1] = {x0, y1, 0}, out[2] = {x1, y1, 0}, out[3] = {x1, y0, 0};
}

inline Pixels Screen(SDL_Renderer* renderer, int w, int h) {
    Pixels px(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    return px;
}

inline Pixels Of(const SDL_Surface* s) {
    Pixels px(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * s->w,
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return px;
}

}  // namespace drawtest
