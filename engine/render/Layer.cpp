#include "engine/render/Layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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

// Drawn ahead, waiting for the layer that will show them. Never destroyed,
// as the list above.
std::vector<std::unique_ptr<Layer>>& AsideLayers() {
    static auto* all = new std::vector<std::unique_ptr<Layer>>;
    return *all;
}
// A screen or two built ahead; more are older copies nobody took.
constexpr size_t kMostAside = 4;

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

int Layer::Aside() {
    return static_cast<int>(AsideLayers().size());
}

void Layer::SaveState() {
    SDL_GetRenderDrawColor(renderer_, &savedColor_.r, &savedColor_.g, &savedColor_.b,
                           &savedColor_.a);
    SDL_GetRenderDrawBlendMode(renderer_, &savedBlend_);
    savedClipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &savedClip_);
}

void Layer::BeginRecording(SDL_Renderer* renderer) {
    if (std::find(Layers().begin(), Layers().end(), this) == Layers().end())
        Layers().push_back(this);
    renderer_ = renderer;
    calls_.clear();
    vertices_.clear();
    SaveState();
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
        if (c.kind == Kind::Clip) {
            if (!c.mode)
                clip = screen;
            else if (!SDL_IntersectRect(&c.a, &screen, &clip))
                clip = {};
            continue;
        }
        if (c.IsState()) continue;
        const SDL_Rect r = c.kind == Kind::Clear ? screen  // a clear ignores the clip
                                                 : c.Reach(vertices_.data());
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

// Whether `t` is a texture of the area's size, made if not: the target
// drawn into, or the picture written and copied to the screen.
bool Layer::MakeTexture(TexturePtr& t, bool target) {
    const int w = area_.w, h = area_.h;
    if (t && !t->empty() && t->width() == w && t->height() == h) return true;
    t.reset();
    if (target) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) != 0 ||
            !(info.flags & SDL_RENDERER_TARGETTEXTURE))
            return false;
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!made) return false;
    if (target) {
        if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer_))
            trace->TargetCreated(made, w, h);
    } else {
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    }
    t = Texture::Adopt(renderer_, made);
    return true;
}

bool Layer::MakeTextures() {
    return MakeTexture(target_, true) && MakeTexture(picture_, false);
}

// Over nothing, a blended draw leaves colour times alpha in the colour
// bytes: c * 255 / a, as a multiply and a shift (16 bits of fraction).
void Layer::Unmultiply(const SDL_Rect& part) {
    static const auto unmultiply = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u << 16) / a;
        return t;
    }();
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::uint32_t* row = plain_.data() + static_cast<size_t>(y) * area_.w;
        for (std::uint32_t& p : std::span(row + part.x, static_cast<size_t>(part.w))) {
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
    }
}

void Layer::Drawn() {
    drawn_ = calls_;
    drawnVertices_ = vertices_;
    drawnArea_ = area_;
    valid_ = true;
    everDrawn_ = true;
    shownAlpha_ = -1;
}

Layer::Match Layer::Compare(const Layer& drawnBy) const {
    const std::vector<Call>& then = drawnBy.drawn_;
    const auto same = [&](size_t i, size_t j) {
        return Call::Same(calls_[i], vertices_.data() + calls_[i].first, then[j],
                          drawnBy.drawnVertices_.data() + then[j].first);
    };
    const size_t n = calls_.size(), m = then.size();
    Match match;
    match.nowAlone.assign(n, true);
    match.thenAlone.assign(m, true);
    // The same calls at both ends, then the longest common run of the
    // middles (a few dozen calls each: a label's text set, a child shown).
    size_t before = 0, after = 0;
    while (before < n && before < m && same(before, before)) ++before;
    while (after < n - before && after < m - before && same(n - 1 - after, m - 1 - after)) ++after;
    for (size_t i = 0; i < before; ++i) match.nowAlone[i] = match.thenAlone[i] = false;
    for (size_t k = 0; k < after; ++k)
        match.nowAlone[n - 1 - k] = match.thenAlone[m - 1 - k] = false;
    match.same = before + after;
    const size_t rows = n - before - after, cols = m - before - after;
    constexpr size_t kMostCells = 1 << 16;
    if (rows == 0 || cols == 0 || rows * cols > kMostCells) return match;
    // longest[i][j]: of the middles from i and from j on.
    std::vector<std::uint16_t> longest((rows + 1) * (cols + 1), 0);
    const auto at = [&](size_t i, size_t j) -> std::uint16_t& {
        return longest[i * (cols + 1) + j];
    };
    for (size_t i = rows; i-- > 0;)
        for (size_t j = cols; j-- > 0;)
            at(i, j) = same(before + i, before + j)
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
    for (size_t i = 0, j = 0; i < rows && j < cols;) {
        if (same(before + i, before + j) && at(i, j) == at(i + 1, j + 1) + 1) {
            match.nowAlone[before + i] = match.thenAlone[before + j] = false;
            ++match.same, ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return match;
}

// Whether only `parts` of the picture (its own pixels) change from the one
// drawn to the calls caught now: where the calls without a match draw.
// Every state call must have its match, so the matched draws run in the
// same state as before and draw the same; a clear changes it all.
bool Layer::Changed(const Match& m, std::vector<SDL_Rect>& parts) const {
    parts.clear();
    const SDL_Rect whole{0, 0, area_.w, area_.h};
    long covered = 0;
    const auto look = [&](const std::vector<Call>& calls, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<bool>& alone) {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (!alone[i]) continue;
            const Call& c = calls[i];
            if (c.kind == Kind::Clear || c.IsState()) return false;
            SDL_Rect r = c.Reach(vertices.data()), on{};
            r.x -= area_.x, r.y -= area_.y;
            if (!SDL_IntersectRect(&r, &whole, &on)) continue;
            parts.push_back(on);
            covered += static_cast<long>(on.w) * on.h;
        }
        return true;
    };
    if (!look(calls_, vertices_, m.nowAlone) || !look(drawn_, drawnVertices_, m.thenAlone))
        return false;
    // Past half the picture, drawing it whole costs about the same.
    return covered * 2 <= static_cast<long>(area_.w) * area_.h;
}

// The caught calls drawn at full opacity over a clear (see-through) texture
// of the area's size, read back with their colours unpremultiplied.
bool Layer::Draw() {
    const int w = area_.w, h = area_.h;
    if (valid_ && SameRect(area_, drawnArea_) && plain_.size() == static_cast<size_t>(w) * h &&
        MakeTextures()) {
        std::vector<SDL_Rect> parts;
        if (Changed(Compare(*this), parts)) {
            if (!parts.empty()) return DrawParts(parts);
            // What differs draws nothing inside the picture.
            drawn_ = calls_;
            drawnVertices_ = vertices_;
            return true;
        }
    }
    if (!MakeTextures()) return false;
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
    Unmultiply({0, 0, w, h});
    Drawn();
    ++redraws;
    return true;
}

// Only `parts` cleared and drawn again, by the calls that reach any of
// them, each as it is (a clip of the part's would move where a scaled copy
// samples), and only they read back: their pixels are those of drawing it
// all, as every call that reaches one of them runs, in order.
bool Layer::DrawParts(const std::vector<SDL_Rect>& parts) {
    draw::now::SetTarget(renderer_, target_->sdl());
    draw::now::SetClip(renderer_, nullptr);
    draw::now::SetBlendMode(renderer_, SDL_BLENDMODE_NONE);
    draw::now::SetColor(renderer_, SDL_Color{0, 0, 0, 0});
    for (const SDL_Rect& p : parts) draw::now::FillRect(renderer_, p);
    for (const Call& c : calls_) {
        if (!c.IsState()) {
            SDL_Rect r = c.Reach(vertices_.data());
            r.x -= area_.x, r.y -= area_.y;
            if (std::none_of(parts.begin(), parts.end(),
                             [&r](const SDL_Rect& p) { return SDL_HasIntersection(&r, &p); }))
                continue;
        }
        c.Run(renderer_, vertices_.data(), -area_.x, -area_.y);
    }
    // Each part unmultiplied as soon as read: parts may overlap.
    bool read = true;
    for (const SDL_Rect& p : parts) {
        read =
            read && SDL_RenderReadPixels(renderer_, &p, SDL_PIXELFORMAT_ARGB8888,
                                         plain_.data() + static_cast<size_t>(p.y) * area_.w + p.x,
                                         area_.w * 4) == 0;
        if (read) Unmultiply(p);
    }
    draw::now::SetTarget(renderer_, nullptr);
    PutStateBack(true);
    if (!read) return false;
    Drawn();
    ++redraws;
    return true;
}

// A step a call: each texture made, the calls run (about `pixels` of them
// a step, at least one), read back.
Layer::Ahead Layer::DrawAhead(long pixels) {
    if (aheadBroken_ || recording_ || area_.w <= 0 || area_.h <= 0 || !renderer_)
        return Ahead::Failed;
    const bool haveTarget = target_ && !target_->empty();
    if (!haveTarget || !picture_ || picture_->empty())
        return MakeTexture(haveTarget ? picture_ : target_, !haveTarget) ? Ahead::Drawing
                                                                         : Ahead::Failed;
    SaveState();
    draw::now::SetTarget(renderer_, target_->sdl());
    if (aheadNext_ < calls_.size()) {
        if (aheadNext_ == 0) {
            draw::now::SetColor(renderer_, SDL_Color{0, 0, 0, 0});
            draw::now::Clear(renderer_);
        } else {
            // The draw state the calls of the steps before left.
            for (size_t i = 0; i < aheadNext_; ++i)
                if (calls_[i].IsState())
                    calls_[i].Run(renderer_, vertices_.data(), -area_.x, -area_.y);
        }
        for (long drawn = 0; aheadNext_ < calls_.size(); ++aheadNext_) {
            const Call& c = calls_[aheadNext_];
            const SDL_Rect r = c.Reach(vertices_.data());
            const long covers = static_cast<long>(r.w) * r.h;
            if (drawn > 0 && drawn + covers > pixels) break;
            c.Run(renderer_, vertices_.data(), -area_.x, -area_.y);
            drawn += covers;
        }
        draw::now::SetTarget(renderer_, nullptr);
        PutStateBack(true);
        return Ahead::Drawing;
    }
    const int w = area_.w, h = area_.h;
    plain_.resize(static_cast<size_t>(w) * h);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           plain_.data(), w * 4) == 0;
    draw::now::SetTarget(renderer_, nullptr);
    PutStateBack(true);
    if (!read) return Ahead::Failed;
    Unmultiply({0, 0, w, h});
    Drawn();
    return Ahead::Drawn;
}

void Layer::KeepAside(std::unique_ptr<Layer> layer) {
    if (!layer || !layer->valid_) return;
    auto& aside = AsideLayers();
    // An older copy of the same screen.
    std::erase_if(aside, [&](const std::unique_ptr<Layer>& l) {
        return !l->valid_ || SameRect(l->drawnArea_, layer->drawnArea_);
    });
    if (aside.size() >= kMostAside) aside.erase(aside.begin());
    aside.push_back(std::move(layer));
}

// A layer drawn ahead for the same part of the UI: the one sharing most of
// its calls with these, when that is at least half of them.
void Layer::TakeOverAside() {
    auto& aside = AsideLayers();
    std::erase_if(aside, [](const std::unique_ptr<Layer>& l) { return !l->valid_; });
    auto best = aside.end();
    size_t bestSame = 0;
    for (auto it = aside.begin(); it != aside.end(); ++it) {
        const Layer& l = **it;
        if (l.renderer_ != renderer_ || !SameRect(l.drawnArea_, area_)) continue;
        const size_t same = Compare(l).same;
        if (same > bestSame) best = it, bestSame = same;
    }
    if (best == aside.end() || bestSame * 2 < calls_.size()) return;
    Layer& l = **best;
    drawn_.swap(l.drawn_);
    drawnVertices_.swap(l.drawnVertices_);
    drawnArea_ = l.drawnArea_;
    target_ = std::move(l.target_);
    picture_ = std::move(l.picture_);
    plain_.swap(l.plain_);
    valid_ = true;
    everDrawn_ = true;
    shownAlpha_ = -1;
    aside.erase(best);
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
    if (!everDrawn_) TakeOverAside();
    if (!Same() && !Draw()) {
        valid_ = false;
        return nullptr;
    }
    const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    if (a != shownAlpha_) Fade(a);
    return shownAlpha_ == a ? picture_.get() : nullptr;
}

void Layer::Forget(SDL_Texture* texture) {
    const auto draws = [texture](const Call& c) { return c.texture == texture; };
    if (valid_ && std::any_of(drawn_.begin(), drawn_.end(), draws)) valid_ = false;
    // Caught to be drawn ahead: its calls can no longer run.
    if (!everDrawn_ && !recording_ && std::any_of(calls_.begin(), calls_.end(), draws))
        aheadBroken_ = true;
}

void Layer::TextureGone(SDL_Texture* texture) {
    if (!texture) return;
    for (Layer* l : Layers()) l->Forget(texture);
}

}  // namespace eng
