#include "engine/render/Layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawCalls.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawTrace.h"

namespace eng {

namespace {

Layer* recording = nullptr;
long redraws = 0;

// Never destroyed: layers kept in other statics (the canvas walk's) go at
// exit after this file's statics would, and still take themselves out.
std::vector<Layer*>& Layers() {
    static auto* all = new std::vector<Layer*>;
    return *all;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void Grow(SDL_Rect& into, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (into.w <= 0 || into.h <= 0) {
        into = r;
        return;
    }
    SDL_Rect u{};
    SDL_UnionRect(&into, &r, &u);
    into = u;
}

}  // namespace

Layer::~Layer() {
    if (recording == this) recording = nullptr;
    std::erase(Layers(), this);
}

long Layer::Redraws() {
    return redraws;
}

Layer* Layer::Recording(const SDL_Renderer* renderer) {
    return recording && recording->renderer_ == renderer ? recording : nullptr;
}

void Layer::BeginRecording(SDL_Renderer* renderer) {
    if (std::find(Layers().begin(), Layers().end(), this) == Layers().end())
        Layers().push_back(this);
    renderer_ = renderer;
    calls_.clear();
    vertices_.clear();
    SDL_GetRenderDrawColor(renderer, &savedColor_.r, &savedColor_.g, &savedColor_.b,
                           &savedColor_.a);
    SDL_GetRenderDrawBlendMode(renderer, &savedBlend_);
    savedClipped_ = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &savedClip_);
    recording_ = true;
    recording = this;
    // The calls start from the blend mode they were made in, without the
    // clip of whatever encloses them (that one applies to the layer's copy)
    // and from no colour: every fill sets its own, and the one left by the
    // draws before (a fading dim's) would tell apart calls that are the same.
    SetColor(SDL_Color{0, 0, 0, 0});
    SetBlendMode(savedBlend_);
    SetClip(nullptr);
}

void Layer::EndRecording() {
    if (!recording_) return;
    recording_ = false;
    if (recording == this) recording = nullptr;
    PutStateBack(false);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect screen{0, 0, w, h};
    SDL_Rect clip = screen;
    area_ = {};
    for (const Call& c : calls_) {
        SDL_Rect r{};
        switch (c.kind) {
            case Kind::Clip:
                if (!c.mode)
                    clip = screen;
                else if (!SDL_IntersectRect(&c.a, &screen, &clip))
                    clip = {};
                continue;
            case Kind::Clear:
                r = screen;  // a clear ignores the clip
                break;
            case Kind::Fill:
                r = c.a;
                break;
            case Kind::Copy:
                r = c.b;
                break;
            case Kind::Geometry:
                r = draw::VertexBounds(vertices_.data() + c.first, c.count);
                break;
            default:
                continue;
        }
        SDL_Rect on{};
        if (SDL_IntersectRect(&r, c.kind == Kind::Clear ? &screen : &clip, &on)) Grow(area_, on);
    }
}

// traced: through draw::now (after drawing the picture, which the trace
// sees), else straight to SDL (the caught calls never reached the trace).
void Layer::PutStateBack(bool traced) {
    if (traced) {
        draw::now::SetColor(renderer_, savedColor_);
        draw::now::SetBlendMode(renderer_, savedBlend_);
        draw::now::SetClip(renderer_, savedClipped_ ? &savedClip_ : nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, savedColor_.r, savedColor_.g, savedColor_.b,
                               savedColor_.a);
        SDL_SetRenderDrawBlendMode(renderer_, savedBlend_);
        SDL_RenderSetClipRect(renderer_, savedClipped_ ? &savedClip_ : nullptr);
    }
}

int Layer::TexturesDrawn() const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.texture; }));
}

bool Layer::Same() const {
    if (!valid_ || !SameRect(area_, drawnArea_) || calls_.size() != drawn_.size()) return false;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!Call::Same(calls_[i], vertices_.data() + calls_[i].first, drawn_[i],
                        drawnVertices_.data() + drawn_[i].first))
            return false;
    return true;
}

// The caught calls drawn at full opacity over a clear (see-through) texture
// of the area's size, read back with their colours unpremultiplied: over
// nothing, a blended draw leaves colour times alpha in the colour bytes.
bool Layer::Draw() {
    const int w = area_.w, h = area_.h;
    if (!target_ || target_->empty() || !picture_ || picture_->empty() || target_->width() != w ||
        target_->height() != h) {
        target_.reset();
        picture_.reset();
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) != 0 ||
            !(info.flags & SDL_RENDERER_TARGETTEXTURE))
            return false;
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) return false;
        if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer_))
            trace->TargetCreated(t, w, h);
        target_ = Texture::Adopt(renderer_, t);
        SDL_Texture* p = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!p) {
            target_.reset();
            return false;
        }
        picture_ = Texture::Adopt(renderer_, p);
        SDL_SetTextureScaleMode(p, SDL_ScaleModeLinear);
    }
    draw::now::SetTarget(renderer_, target_->sdl());
    draw::now::SetColor(renderer_, SDL_Color{0, 0, 0, 0});
    draw::now::Clear(renderer_);
    for (const Call& c : calls_) c.Run(renderer_, vertices_.data(), -area_.x, -area_.y);
    plain_.resize(static_cast<size_t>(w) * h);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           plain_.data(), w * 4) == 0;
    draw::now::SetTarget(renderer_, nullptr);
    PutStateBack(true);
    if (!read) return false;
    // c * 255 / a as a multiply and a shift (16 bits of fraction).
    static const auto unmultiply = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u << 16) / a;
        return t;
    }();
    for (std::uint32_t& p : plain_) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        const std::uint32_t k = unmultiply[a];
        std::uint32_t out = a << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t c = (p >> shift) & 255;
            out |= std::min<std::uint32_t>(255, (c * k + 0x8000u) >> 16) << shift;
        }
        p = out;
    }
    drawn_ = calls_;
    drawnVertices_ = vertices_;
    drawnArea_ = area_;
    valid_ = true;
    shownAlpha_ = -1;
    ++redraws;
    return true;
}

// The picture's alpha bytes are the drawing's times `alpha`, so the copy to
// the screen is a plain blended one.
void Layer::Fade(int alpha) {
    SDL_Texture* t = picture_->sdl();
    // Its pixels change under the same texture: nothing kept from it holds.
    DrawQueue::TextureGone(t);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return;
    std::uint32_t scaled[256];
    for (std::uint32_t a = 0; a < 256; ++a)
        scaled[a] = ((a * static_cast<std::uint32_t>(alpha) + 127) / 255) << 24;
    const int w = picture_->width(), h = picture_->height();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from = plain_.data() + static_cast<size_t>(y) * w;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x) to[x] = (from[x] & 0xFFFFFFu) | scaled[from[x] >> 24];
    }
    if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer_))
        trace->TextureUpdated(t, w, h, static_cast<const std::uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(t);
    shownAlpha_ = alpha;
}

const Texture* Layer::Picture(float alpha) {
    if (area_.w <= 0 || area_.h <= 0 || !renderer_) return nullptr;
    if (!Same() && !Draw()) {
        valid_ = false;
        return nullptr;
    }
    const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    if (a != shownAlpha_) Fade(a);
    return shownAlpha_ == a ? picture_.get() : nullptr;
}

void Layer::Forget(SDL_Texture* texture) {
    if (valid_ && std::any_of(drawn_.begin(), drawn_.end(),
                              [texture](const Call& c) { return c.texture == texture; }))
        valid_ = false;
}

void Layer::TextureGone(SDL_Texture* texture) {
    if (!texture) return;
    for (Layer* l : Layers()) l->Forget(texture);
}

}  // namespace eng
