#pragma once
// A part of the UI flattened into a picture of its own: its draw calls are
// caught (nothing reaches the screen), drawn at full opacity into a texture
// when they differ from the ones it holds, and the picture is put on the
// screen as one copy with the fade baked into its alpha bytes. The software
// renderer draws a copy with an alpha mod, or a scaled one, many times slower
// than a plain blended copy; a fading panel of a dozen pictures costs one
// blended copy a frame this way, and a still one is not drawn again.
// Overlapping pieces no longer show through each other while faded.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/HeldCall.h"
#include "engine/render/Texture.h"

namespace eng {

class Layer : public draw::HeldCalls {
  public:
    Layer() = default;
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // The layer catching `renderer`'s draw calls now, or null.
    static Layer* Recording(const SDL_Renderer* renderer);
    // Catches the draw calls from here (drawn with no clip)...
    void BeginRecording(SDL_Renderer* renderer);
    // ...to here, where the renderer's draw state is put back as it was.
    void EndRecording();
    // Draws of a texture caught so far (a run of fills costs the same faded
    // or not, and gains nothing from a layer).
    int TexturesDrawn() const;
    // Screen pixels the caught calls cover (clipped to the screen); empty
    // when they draw nothing.
    const SDL_Rect& area() const { return area_; }

    // The picture of the caught calls, faded to `alpha`: drawn again only
    // when the calls differ from the ones it was drawn from. Null when there
    // is nothing to show or the renderer cannot draw into textures.
    const Texture* Picture(float alpha);

    // How many times pictures of layers were drawn from their calls, whole
    // or in part (tests, figures).
    static long Redraws();

    // A layer whose calls were caught from a copy of a part of the UI that
    // will show soon (a screen built ahead) is drawn a step a call (making
    // its textures, running about `pixels` of its calls, reading it back),
    // then kept aside. The first new layer whose
    // calls are mostly the same takes the picture over and draws again only
    // the part that differs, so a screen's first frame does not draw it all.
    enum class Ahead { Drawing, Drawn, Failed };
    Ahead DrawAhead(long pixels);
    static void KeepAside(std::unique_ptr<Layer> layer);
    // Layers kept aside, not yet taken over (tests).
    static int Aside();

    // Called before a texture is destroyed: layers drawn from it draw again.
    static void TextureGone(SDL_Texture* texture);

  private:
    using Call = draw::HeldCall;
    using Kind = draw::HeldCall::Kind;
    bool Draw();
    bool MakeTexture(TexturePtr& t, bool target);
    bool MakeTextures();
    bool DrawParts(const std::vector<SDL_Rect>& parts);
    void Unmultiply(const SDL_Rect& part);
    void Drawn();
    // The calls caught now matched in order with those `drawnBy`'s picture
    // holds (as many as can be): which of each have no match.
    struct Match {
        std::vector<bool> nowAlone, thenAlone;
        size_t same = 0;
    };
    Match Compare(const Layer& drawnBy) const;
    bool Changed(const Match& m, std::vector<SDL_Rect>& parts) const;
    void TakeOverAside();
    void Fade(int alpha);
    bool Same() const;
    void Forget(SDL_Texture* texture);
    void SaveState();
    void PutStateBack(bool traced);

    SDL_Renderer* renderer_ = nullptr;
    bool recording_ = false;
    SDL_Color savedColor_{};
    SDL_BlendMode savedBlend_ = SDL_BLENDMODE_NONE;
    bool savedClipped_ = false;
    SDL_Rect savedClip_{};
    std::vector<Call> drawn_;  // those the picture holds
    std::vector<SDL_Vertex> drawnVertices_;
    bool valid_ = false;  // the picture holds drawn_
    SDL_Rect area_{};
    SDL_Rect drawnArea_{};
    TexturePtr target_;                 // drawn into
    TexturePtr picture_;                // what is copied to the screen
    std::vector<std::uint32_t> plain_;  // target_'s pixels, colours unpremultiplied
    int shownAlpha_ = -1;               // the alpha picture_ holds now
    bool everDrawn_ = false;
    size_t aheadNext_ = 0;  // drawing ahead: the next call to run
    bool aheadBroken_ = false;
};

}  // namespace eng
