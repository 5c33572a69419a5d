#include "engine/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/RasterPool.h"
#include "engine/assets/SvgSize.h"
#include "engine/render/RasterStep.h"

namespace eng {

namespace {
constexpr size_t kKeptRasters = 6;

// Whether a raster of mw x mh may draw a size in motion of w x h.
bool Serves(int mw, int mh, int w, int h) {
    return RasterServesMoving(static_cast<float>(mw), static_cast<float>(w)) &&
           RasterServesMoving(static_cast<float>(mh), static_cast<float>(h));
}

int Stepped(float natural, float scale) {
    return std::max(1, static_cast<int>(std::lround(natural * scale)));
}

// Sprites with rasters on the pool (the main thread's; a sprite leaves it when it goes).
std::vector<const Sprite*>& Preparing() {
    static std::vector<const Sprite*> all;
    return all;
}
}  // namespace

Sprite::~Sprite() {
    std::erase(Preparing(), this);
    if (surface_) SDL_FreeSurface(surface_);
    for (Pending& p : pending_)
        if (SDL_Surface* s = p.surface.get()) SDL_FreeSurface(s);
}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->surface_ = surface;
    s->size_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return s;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    if (auto size = SvgNaturalSize(svg)) {
        s->size_ = *size;
    } else {
        // Units only the rasteriser knows (or no picture at all): ask it once.
        SDL_Surface* natural = RasterPool::RasteriseNow(svg, 0, 0);
        if (!natural) return nullptr;
        s->size_ = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
        SDL_FreeSurface(natural);
    }
    s->svg_ = std::make_shared<const std::string>(std::move(svg));
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, Vec2 pivot) {
    if (!texture) return nullptr;
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->size_ = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->fixed_ = std::move(texture);
    s->pivot_ = pivot;
    return s;
}

Sprite::Size Sprite::Pick(int w, int h) const {
    if (!isVector()) return {0, 0, false};  // one upload serves every size
    w = std::clamp(w, 0, 4096);
    h = std::clamp(h, 0, 4096);
    if ((w == lastMissW_ && h == lastMissH_) || lastMissW_ < 0) return {w, h, false};
    // A size not asked for twice in a row is a size in motion: serve it from
    // the step at or above it so an animation rasterises a few times.
    float scale = std::max(w / std::max(size_.x, 1.0f), h / std::max(size_.y, 1.0f));
    float step = RasterStep(scale);
    return {std::clamp(Stepped(size_.x, step), 1, 4096),
            std::clamp(Stepped(size_.y, step), 1, 4096), true};
}

void Sprite::Prepare(SDL_Renderer* renderer, int w, int h, bool atRest) const {
    if (fixed_ || !renderer || !isVector()) return;
    w = std::clamp(w, 0, 4096);
    h = std::clamp(h, 0, 4096);
    if (Kept(renderer, w, h)) return;
    const bool first = lastMissW_ < 0;
    const Size at = atRest ? Size{w, h, false} : Pick(w, h);
    if (!atRest) {
        if (Kept(renderer, at.w, at.h)) return;
        if ((at.moving || first) && Serving(renderer, w, h)) return;
    }
    const bool near = !atRest && (at.moving || first);
    for (const Pending& p : pending_)
        if ((p.w == at.w && p.h == at.h) || (near && Serves(p.w, p.h, w, h))) return;
    if (std::find(Preparing().begin(), Preparing().end(), this) == Preparing().end())
        Preparing().push_back(this);
    pending_.push_back(
        {renderer, at.w, at.h,
         RasterPool::Shared().Rasterise(svg_, std::max(at.w, 1), std::max(at.h, 1))});
}

SDL_Surface* Sprite::TakePending(int w, int h) const {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->w != w || it->h != h) continue;
        SDL_Surface* s = it->surface.get();
        pending_.erase(it);
        return s;
    }
    return nullptr;
}

TexturePtr Sprite::TextureFor(SDL_Renderer* renderer, int w, int h) const {
    if (fixed_) return fixed_;
    if (!renderer) return nullptr;
    if (!isVector()) w = h = 0;
    w = std::clamp(w, 0, 4096);
    h = std::clamp(h, 0, 4096);
    if (TexturePtr kept = Kept(renderer, w, h)) return kept;
    const bool first = lastMissW_ < 0;
    // A raster started for exactly this size (prepared at rest) is the one to draw.
    const bool started = std::any_of(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return p.w == w && p.h == h; });
    Size at = started ? Size{w, h, false} : Pick(w, h);
    lastMissW_ = w;
    lastMissH_ = h;
    if (at.moving) {
        if (TexturePtr kept = Kept(renderer, at.w, at.h)) return kept;
    }
    // Never drawn yet: a raster made ahead (a screen prepared at rest) may
    // draw the first frames of its opening pop.
    if (at.moving || first) {
        if (TexturePtr near = Serving(renderer, w, h)) return near;
    }
    if (isVector()) {
        SDL_Surface* s = TakePending(at.w, at.h);
        // A raster already on its way that can draw this size (a panel's
        // rest size, started as it opened, for the first frame of its pop)
        // is waited for rather than a second one made.
        if (!s && (at.moving || first)) {
            for (const Pending& p : pending_) {
                if (!Serves(p.w, p.h, w, h)) continue;
                at = {p.w, p.h, true};
                s = TakePending(p.w, p.h);
                break;
            }
        }
        if (!s) s = RasterPool::RasteriseNow(*svg_, std::max(at.w, 1), std::max(at.h, 1));
        TexturePtr t = Keep(renderer, at.w, at.h, s);
        if (s) SDL_FreeSurface(s);
        return t;
    }
    return Keep(renderer, at.w, at.h, surface_);
}

TexturePtr Sprite::Keep(SDL_Renderer* renderer, int w, int h, SDL_Surface* surface) const {
    TexturePtr t = Texture::FromSurface(renderer, surface);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t->sdl(), SDL_ScaleModeLinear);
    rasters_.push_front({renderer, w, h, t});
    if (rasters_.size() > kKeptRasters) rasters_.pop_back();
    return t;
}

bool Sprite::UploadFinished(std::chrono::steady_clock::time_point deadline) const {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (it->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        if (SDL_Surface* s = it->surface.get()) {
            Keep(it->renderer, it->w, it->h, s);
            SDL_FreeSurface(s);
        }
        it = pending_.erase(it);
    }
    return pending_.empty();
}

bool Sprite::AllPreparedUploaded() {
    return Preparing().empty();
}

void Sprite::UploadPrepared(double budgetMs) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double, std::milli>(budgetMs));
    std::vector<const Sprite*>& all = Preparing();
    for (size_t i = 0; i < all.size() && std::chrono::steady_clock::now() < deadline;) {
        if (all[i]->UploadFinished(deadline)) {
            all[i] = all.back();
            all.pop_back();
        } else {
            ++i;
        }
    }
}

TexturePtr Sprite::Serving(SDL_Renderer* renderer, int w, int h) const {
    // The narrowest kept raster at least as wide as asked, else the widest
    // one a little narrower.
    const Raster* best = nullptr;
    for (const Raster& r : rasters_) {
        if (r.renderer != renderer || r.texture->empty()) continue;
        if (!Serves(r.w, r.h, w, h)) continue;
        if (!best || (r.w >= w ? best->w < w || r.w < best->w : best->w < w && r.w > best->w))
            best = &r;
    }
    return best ? Kept(renderer, best->w, best->h) : nullptr;
}

TexturePtr Sprite::Kept(SDL_Renderer* renderer, int w, int h) const {
    for (auto it = rasters_.begin(); it != rasters_.end(); ++it) {
        if (it->renderer != renderer || it->w != w || it->h != h || it->texture->empty()) continue;
        rasters_.splice(rasters_.begin(), rasters_, it);
        return rasters_.front().texture;
    }
    return nullptr;
}

}  // namespace eng
