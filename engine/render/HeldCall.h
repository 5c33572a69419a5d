#pragma once
// One draw call kept to be run later (a frame's draw queue, a layer), with
// the state its texture had when the call was made. Two calls are the same
// when their texture, mods, rects and vertices are (whoever writes a
// texture's pixels in place says so first: DrawQueue::TextureGone).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::draw {

struct HeldCall {
    enum class Kind : std::uint8_t { Color, Blend, Clip, Clear, Fill, Copy, Geometry };
    Kind kind = Kind::Color;
    SDL_Texture* texture = nullptr;
    SDL_Rect a{}, b{};                   // clip, fill, copy source; copy destination
    SDL_Color color{};                   // draw colour, or the texture's colour and alpha mods
    std::uint32_t mode = 0;              // blend mode (the texture's for draws), clip on
    std::uint32_t scale = 0;             // the texture's scale mode
    std::uint32_t first = 0, count = 0;  // vertices

    static HeldCall Color(SDL_Color c);
    static HeldCall Blend(SDL_BlendMode mode);
    static HeldCall Clip(const SDL_Rect* clip);
    static HeldCall Clear();
    static HeldCall Fill(const SDL_Rect& rect);
    static HeldCall Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
    // Its vertices are appended to `vertices`.
    static HeldCall Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n,
                             std::vector<SDL_Vertex>& vertices);

    bool IsState() const {
        return kind == Kind::Color || kind == Kind::Blend || kind == Kind::Clip;
    }
    // The same call (its vertices read from va and vb).
    static bool Same(const HeldCall& a, const SDL_Vertex* va, const HeldCall& b,
                     const SDL_Vertex* vb);
    // The pixels a draw can touch, before any clip (its vertices read from
    // `vertices`); empty for state calls and a clear, which covers all.
    SDL_Rect Reach(const SDL_Vertex* vertices) const;
    // Runs it at once (draw::now) with its texture's state, moved by (dx, dy).
    void Run(SDL_Renderer* r, const SDL_Vertex* vertices, int dx = 0, int dy = 0) const;
};

// Where a renderer's draw calls go instead of SDL while they are held (the
// frame's draw queue, a layer catching a part of the UI): the calls in order
// and the vertices their geometry reads. The draw state is set on SDL by the
// caller as well (engine/render/DrawCalls.h).
class HeldCalls {
  public:
    void SetColor(SDL_Color c) { calls_.push_back(HeldCall::Color(c)); }
    void SetBlendMode(SDL_BlendMode mode) { calls_.push_back(HeldCall::Blend(mode)); }
    void SetClip(const SDL_Rect* clip) { calls_.push_back(HeldCall::Clip(clip)); }
    void Clear() { calls_.push_back(HeldCall::Clear()); }
    void FillRect(const SDL_Rect& rect) { calls_.push_back(HeldCall::Fill(rect)); }
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
        calls_.push_back(HeldCall::Copy(texture, src, dst));
    }
    void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n) {
        if (n > 0) calls_.push_back(HeldCall::Geometry(texture, v, n, vertices_));
    }

  protected:
    std::vector<HeldCall> calls_;
    std::vector<SDL_Vertex> vertices_;
};

// Pixels triangles can touch (a pixel of margin for the edge rule).
SDL_Rect VertexBounds(const SDL_Vertex* v, std::uint32_t n);

}  // namespace eng::draw
