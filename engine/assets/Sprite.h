#pragma once
// A picture to draw: a PNG, or an SVG rasterised at the size it is drawn so
// it stays sharp at any canvas scale. Sizes are in source pixels (one canvas
// unit each); the pivot is a fraction of the size; borders (left, bottom,
// right, top) mark the parts a sliced image keeps unstretched.
#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Sprite : public Asset {
  public:
    // Takes the surface. Null when it is null.
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface);
    // Null when the data is not an SVG SDL_image can read.
    static std::shared_ptr<Sprite> FromSvg(std::string svg);
    // A sprite over a whole texture (pictures made at run time).
    static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f});
    ~Sprite() override;

    Vec2 size() const { return size_; }
    Vec2 pivot() const { return pivot_; }
    Vec4 border() const { return border_; }  // x left, y bottom, z right, w top
    void SetPivot(Vec2 p) { pivot_ = p; }
    void SetBorder(Vec4 b) { border_ = b; }
    bool isVector() const { return svg_ && !svg_->empty(); }

    // A texture for drawing at about w x h pixels: vector sprites are
    // rasterised at that size (the last few sizes are kept); a size that
    // changes from one request to the next is served from a kept raster
    // near it, else from a coarser step.
    TexturePtr TextureFor(SDL_Renderer* renderer, int w, int h) const;
    // Starts on the raster pool the raster TextureFor(renderer, w, h) would
    // make now, so that call finds it made (or waits only for what is left).
    // At rest: exactly w x h, the size the picture will settle at (a scale
    // animation towards it then draws from that raster).
    void Prepare(SDL_Renderer* renderer, int w, int h, bool atRest = false) const;
    size_t preparing() const { return pending_.size(); }
    // Makes textures of the prepared rasters the pool has finished, until
    // `budgetMs` is spent (once a frame): a prepared screen's first frame
    // then draws them instead of uploading them all at once.
    static void UploadPrepared(double budgetMs);
    // Every prepared raster is a texture (none is on the pool or waiting).
    static bool AllPreparedUploaded();

  private:
    Sprite() = default;
    SDL_Surface* surface_ = nullptr;          // bitmap source
    std::shared_ptr<const std::string> svg_;  // vector source (shared with the raster pool)
    TexturePtr fixed_;                        // FromTexture
    Vec2 size_, pivot_{0.5f, 0.5f};
    Vec4 border_;
    struct Raster {
        SDL_Renderer* renderer;
        int w, h;
        TexturePtr texture;
    };
    struct Pending {
        SDL_Renderer* renderer;
        int w, h;
        std::future<SDL_Surface*> surface;
    };
    struct Size {
        int w, h;
        bool moving;  // not the size asked for last time
    };
    // The raster size a request for w x h is served at.
    Size Pick(int w, int h) const;
    TexturePtr Kept(SDL_Renderer* renderer, int w, int h) const;
    // A kept raster that may draw a size in motion, or null.
    TexturePtr Serving(SDL_Renderer* renderer, int w, int h) const;
    // The surface of a raster started by Prepare (waits for it), else null.
    SDL_Surface* TakePending(int w, int h) const;
    // A texture of the surface, kept as the raster for w x h.
    TexturePtr Keep(SDL_Renderer* renderer, int w, int h, SDL_Surface* surface) const;
    // Keeps the finished prepared rasters until the deadline; true when none is left.
    bool UploadFinished(std::chrono::steady_clock::time_point deadline) const;
    mutable std::list<Raster> rasters_;
    mutable std::list<Pending> pending_;
    mutable int lastMissW_ = -1, lastMissH_ = -1;  // the last size that was not kept
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
