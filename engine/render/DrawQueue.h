#pragma once
// Holds one frame's draw calls until the frame ends, then runs them, leaving
// out what the frame itself covers up:
// - everything before the last opaque fill of the whole screen (or clear)
//   is never seen, so it is not drawn;
// - everything up to a see-through fill of the whole screen (the dim behind
//   a pop-up) is kept: its pixels are read back once drawn, and the dim is
//   laid over them by a pass of our own into a texture copied to the screen
//   (a blended full-screen fill is SDL's slowest fill). While the scene
//   stays the same it is not drawn again: a still scene under a dim costs
//   one opaque copy a frame, a small change under the dim redraws only
//   around it, and a dim that fades over a still scene redoes only the pass.
//   A dim that comes over the very frame before reads its scene from the
//   screen without drawing it.
// The pixels are those the calls would have drawn one by one (the pass
// rounds as SDL's software blend does, so it is used only on SDL's software
// renderer drawing into 32-bit RGB). A call is the same when its texture,
// mods, rects and state are: a texture let go of, or about to be written in
// place (a layer's picture), forgets what was kept from it.
#include <SDL.h>

#include <cstdint>
#include <future>
#include <vector>

#include "engine/render/HeldCall.h"

namespace eng {

class DrawQueue : public draw::HeldCalls {
  public:
    // `screenFormat`: the pixel format of what `renderer` draws into. What a
    // scene is kept in is made here, rather than in the first frame with a
    // dim.
    DrawQueue(SDL_Renderer* renderer, std::uint32_t screenFormat);
    ~DrawQueue();
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    // The queue holding `renderer`'s calls now, or null (they run at once).
    static DrawQueue* For(const SDL_Renderer* renderer);

    // Holds calls from here...
    void Begin();
    // ...to here, where they run.
    void End();
    // Off: Begin holds nothing and every call runs at once.
    void SetEnabled(bool on) { enabled_ = on; }

    // Runs what is held so far, one by one (a present, or a texture about
    // to go that a held call draws); the frame's end covers up nothing more.
    void RunHeld();
    // Called before a texture is destroyed or its pixels change.
    static void TextureGone(SDL_Texture* texture);

    // What the last frame did, for tests and figures.
    struct Report {
        int drawsLeftOut = 0;          // hidden by an opaque cover or served by the backdrop
        bool backdropDrawn = false;    // the scene drawn whole and kept this frame
        bool sceneFromScreen = false;  // kept as the frame before left it on the screen
        bool backdropReused = false;   // the kept backdrop copied without drawing
        SDL_Rect backdropPatched{};    // the part of it drawn again (a small change)
        bool sceneReused = false;      // only the dim changed: drawn over the kept scene
    };
    const Report& lastFrame() const { return report_; }

  private:
    using Call = draw::HeldCall;
    using Kind = draw::HeldCall::Kind;
    enum class Change { None, Part, All };
    Change Compare(size_t from, size_t to, const SDL_Rect& screen, SDL_Rect& changed) const;
    // The draw state a call runs under.
    struct State {
        SDL_Color color{};
        std::uint32_t blend = 0;
        bool clipped = false;
        SDL_Rect clip{};
        bool operator==(const State& o) const;
    };
    static void Apply(const Call& c, State& s);
    // False: drawn straight (the pass could not be done).
    bool DrawBackdrop(size_t from, size_t sceneEnd, size_t to, Change scene, const SDL_Rect& part,
                      bool dimSame, bool onScreen);
    void Unkept(size_t from, size_t sceneEnd, size_t to, Change drawn);
    // The dim over the kept scene's pixels inside `part`, into the backdrop.
    bool Dim(const SDL_Rect& part, SDL_Color color);
    bool Keeps() const;
    void RunClipped(size_t from, size_t to, size_t drawsFrom, const SDL_Rect& part);
    void ForgetBackdrop();
    void Run(const Call& c) { c.Run(renderer_, vertices_.data()); }
    void RunRange(size_t from, size_t to, bool drawsToo);
    bool SameCalls(const std::vector<Call>& then, const std::vector<SDL_Vertex>& thenVertices,
                   size_t end, size_t drawsFrom) const;
    std::vector<SDL_Texture*> TexturesOf(size_t from, size_t to) const;
    bool MakeBackdrop(int w, int h, bool ahead);
    void DropBackdrop();
    void Forget(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::uint32_t screenFormat_;
    bool enabled_ = true;
    bool holding_ = false;
    bool ranEarly_ = false;  // part of this frame already ran
    // The backdrop kept (the dim over the scene, a texture) and the calls it
    // was drawn from; the scene's own pixels (ARGB8888), so a dim that fades
    // redoes only the pass. Both are made once and kept for the next dim.
    SDL_Texture* backdrop_ = nullptr;
    std::vector<std::uint32_t> scene_;
    // scene_ while it is made ahead
    std::future<std::vector<std::uint32_t>> sceneMade_;
    bool sceneKept_ = false;  // scene_ holds kept_ up to keptSceneEnd_
    size_t keptSceneEnd_ = 0;
    int backdropW_ = 0, backdropH_ = 0;
    std::vector<Call> kept_;
    std::vector<SDL_Vertex> keptVertices_;
    size_t keptFrom_ = 0;
    std::vector<SDL_Texture*> keptTextures_;
    // The last frame's calls, while the screen holds what they drew
    // (nothing draws on it between frames).
    std::vector<Call> last_;
    std::vector<SDL_Vertex> lastVertices_;
    int lastW_ = 0, lastH_ = 0;
    Report report_;
};

}  // namespace eng
