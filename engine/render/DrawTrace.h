#pragma once
// Records every draw call the renderer makes into a binary trace, frame by
// frame, so a plain SDL program can replay the same drawing and time it (the
// yardstick for our own frame time). Off unless started; the draw calls
// check one pointer. Layout: engine/render/DrawTraceFormat.h.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class DrawTrace {
  public:
    // Traces what `renderer` draws from now on; false (and nothing traced)
    // when the file cannot be written.
    static bool Start(const std::string& path, SDL_Renderer* renderer);
    static void Stop();
    static DrawTrace* Active() { return active_; }
    bool Traces(const SDL_Renderer* renderer) const { return renderer == renderer_; }

    void BeginFrame();
    void EndFrame();
    void FrameTime(double ms);  // the engine's own figure for the frame just ended
    void SectionBegin();
    void SectionEnd(std::string_view label);

    // A texture's pixels are kept from its upload until its first use.
    void TextureCreated(SDL_Texture* texture, SDL_Surface* surface);
    void TextureDestroyed(SDL_Texture* texture);
    // A texture drawn into rather than uploaded (its pixels come from the
    // calls the trace holds).
    void TargetCreated(SDL_Texture* texture, int w, int h);
    // A texture whose pixels were written in place (rows `pitch` bytes apart).
    void TextureUpdated(SDL_Texture* texture, int w, int h, const std::uint8_t* pixels, int pitch);
    // Only `part` of one the trace has the pixels of (`pixels`: its first).
    void TexturePartUpdated(SDL_Texture* texture, const SDL_Rect& part, const std::uint8_t* pixels,
                            int pitch);

    void DrawColor(SDL_Color c);
    void BlendMode(SDL_BlendMode mode);
    void Clip(const SDL_Rect* clip);
    void Clear();
    void FillRect(const SDL_Rect& r);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* indices, int m);
    void Present();
    void Target(SDL_Texture* target);  // null: the screen

    ~DrawTrace();
    DrawTrace(const DrawTrace&) = delete;
    DrawTrace& operator=(const DrawTrace&) = delete;

  private:
    DrawTrace(std::FILE* out, SDL_Renderer* renderer) : out_(out), renderer_(renderer) {}
    struct Known {
        std::uint32_t id = 0;
        int w = 0, h = 0;
        std::uint32_t format = 0;           // the texture's SDL pixel format
        std::uint64_t madeIn = 0;           // the frame it was uploaded in (0: between frames)
        std::vector<std::uint32_t> pixels;  // until defined in the trace
        bool defined = false;
        bool target = false;
        bool stateTraced = false;
        std::uint8_t state[12] = {};  // last traced mods, blend and scale mode
    };
    std::uint32_t Use(SDL_Texture* texture);  // 0 for no texture
    void Op(std::uint8_t op);
    void Bytes(const void* p, size_t n);
    void U32(std::uint32_t v) { Bytes(&v, 4); }
    void Rect(const SDL_Rect& r);

    std::FILE* out_;
    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Texture*, Known> textures_;
    std::uint32_t nextId_ = 1;
    std::uint64_t frame_ = 0;  // the frame being drawn (counted from 1), or 0
    std::uint64_t frames_ = 0;
    static inline DrawTrace* active_ = nullptr;
};

}  // namespace eng
