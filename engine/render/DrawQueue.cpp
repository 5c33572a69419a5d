#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawCalls.h"
#include "engine/render/DrawTrace.h"

namespace eng {

namespace {

std::vector<DrawQueue*>& Queues() {
    static std::vector<DrawQueue*> all;
    return all;
}

struct Hash {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Rect(const SDL_Rect& r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

DrawQueue::DrawQueue(SDL_Renderer* renderer) : renderer_(renderer) {
    Queues().push_back(this);
}

DrawQueue::~DrawQueue() {
    DropBackdrop();
    std::erase(Queues(), this);
}

DrawQueue* DrawQueue::For(const SDL_Renderer* renderer) {
    for (DrawQueue* q : Queues())
        if (q->holding_ && q->renderer_ == renderer) return q;
    return nullptr;
}

void DrawQueue::SetBackdropKept(bool on) {
    keepBackdrop_ = on;
    if (!on) DropBackdrop();
}

void DrawQueue::Begin() {
    calls_.clear();
    vertices_.clear();
    ranEarly_ = false;
    holding_ = enabled_;
    if (!holding_) return;
    // The state the frame starts from, so the calls run the same from any
    // point (and after a switch of target, which drops the clip).
    const draw::State s = draw::CurrentState(renderer_);
    SetColor(s.color);
    SetBlendMode(s.blend);
    SetClip(s.clipped ? &s.clip : nullptr);
}

void DrawQueue::Hold(Call c) {
    calls_.push_back(c);
}

void DrawQueue::TextureState(Call& c, SDL_Texture* texture) {
    c.texture = texture;
    if (!texture) return;
    SDL_GetTextureColorMod(texture, &c.color.r, &c.color.g, &c.color.b);
    SDL_GetTextureAlphaMod(texture, &c.color.a);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    c.mode = static_cast<std::uint32_t>(blend);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    c.scale = static_cast<std::uint32_t>(scale);
}

void DrawQueue::SetColor(SDL_Color c) {
    Call call;
    call.kind = Kind::Color;
    call.color = c;
    Hold(call);
}

void DrawQueue::SetBlendMode(SDL_BlendMode mode) {
    Call call;
    call.kind = Kind::Blend;
    call.mode = static_cast<std::uint32_t>(mode);
    Hold(call);
}

void DrawQueue::SetClip(const SDL_Rect* clip) {
    Call call;
    call.kind = Kind::Clip;
    call.mode = clip ? 1 : 0;
    if (clip) call.a = *clip;
    Hold(call);
}

void DrawQueue::Clear() {
    Call call;
    call.kind = Kind::Clear;
    Hold(call);
}

void DrawQueue::FillRect(const SDL_Rect& rect) {
    Call call;
    call.kind = Kind::Fill;
    call.a = rect;
    Hold(call);
}

void DrawQueue::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    Call call;
    call.kind = Kind::Copy;
    TextureState(call, texture);
    call.a = src;
    call.b = dst;
    Hold(call);
}

void DrawQueue::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n) {
    if (n <= 0) return;
    Call call;
    call.kind = Kind::Geometry;
    TextureState(call, texture);
    call.first = static_cast<std::uint32_t>(vertices_.size());
    call.count = static_cast<std::uint32_t>(n);
    vertices_.insert(vertices_.end(), v, v + n);
    Hold(call);
}

void DrawQueue::Run(const Call& c) {
    if (c.texture) {
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.mode));
        SDL_SetTextureScaleMode(c.texture, static_cast<SDL_ScaleMode>(c.scale));
    }
    switch (c.kind) {
        case Kind::Color:
            draw::now::SetColor(renderer_, c.color);
            break;
        case Kind::Blend:
            draw::now::SetBlendMode(renderer_, static_cast<SDL_BlendMode>(c.mode));
            break;
        case Kind::Clip:
            draw::now::SetClip(renderer_, c.mode ? &c.a : nullptr);
            break;
        case Kind::Clear:
            draw::now::Clear(renderer_);
            break;
        case Kind::Fill:
            draw::now::FillRect(renderer_, c.a);
            break;
        case Kind::Copy:
            draw::now::Copy(renderer_, c.texture, c.a, c.b);
            break;
        case Kind::Geometry:
            draw::now::Geometry(renderer_, c.texture, vertices_.data() + c.first,
                                static_cast<int>(c.count));
            break;
    }
}

// drawsToo false: only the state calls, so what follows starts from the
// state the left-out draws would have left.
void DrawQueue::RunRange(size_t from, size_t to, bool drawsToo) {
    for (size_t i = from; i < to; ++i) {
        const Call& c = calls_[i];
        bool state = c.kind == Kind::Color || c.kind == Kind::Blend || c.kind == Kind::Clip;
        if (state || drawsToo)
            Run(c);
        else
            ++report_.drawsLeftOut;
    }
}

void DrawQueue::RunHeld() {
    if (!holding_) return;
    holding_ = false;  // SDL state calls made while running are not held again
    RunRange(0, calls_.size(), true);
    calls_.clear();
    vertices_.clear();
    ranEarly_ = true;
    lastKey_ = 0;
    holding_ = true;
}

std::uint64_t DrawQueue::Key(size_t from, size_t to) const {
    Hash h;
    for (size_t i = from; i < to; ++i) {
        const Call& c = calls_[i];
        h.Add(c.kind);
        h.Add(c.texture);
        h.Rect(c.a);
        h.Rect(c.b);
        h.Add(c.color.r), h.Add(c.color.g), h.Add(c.color.b), h.Add(c.color.a);
        h.Add(c.mode);
        h.Add(c.scale);
        if (c.kind == Kind::Geometry)
            h.Bytes(vertices_.data() + c.first, c.count * sizeof(SDL_Vertex));
    }
    return h.h;
}

std::vector<SDL_Texture*> DrawQueue::TexturesOf(size_t from, size_t to) const {
    std::vector<SDL_Texture*> out;
    for (size_t i = from; i < to; ++i)
        if (calls_[i].texture) out.push_back(calls_[i].texture);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool DrawQueue::MakeBackdrop(int w, int h) {
    if (backdrop_ && backdropW_ == w && backdropH_ == h) return true;
    DropBackdrop();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    backdrop_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!backdrop_) return false;
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
    if (DrawTrace* t = DrawTrace::Active(); t && t->Traces(renderer_))
        t->TargetCreated(backdrop_, w, h);
    backdropW_ = w;
    backdropH_ = h;
    return true;
}

void DrawQueue::DropBackdrop() {
    ForgetBackdrop();
    if (!backdrop_) return;
    if (DrawTrace* t = DrawTrace::Active()) t->TextureDestroyed(backdrop_);
    SDL_DestroyTexture(backdrop_);
    backdrop_ = nullptr;
}

void DrawQueue::ForgetBackdrop() {
    kept_.clear();
    keptVertices_.clear();
    keptTextures_.clear();
}

namespace {

bool SameCall(const SDL_Vertex* va, const SDL_Vertex* vb, std::uint32_t n) {
    return std::memcmp(va, vb, n * sizeof(SDL_Vertex)) == 0;
}

SDL_Rect Bounds(const SDL_Vertex* v, std::uint32_t n) {
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (std::uint32_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // A pixel of margin for the edge rule.
    const int ix = static_cast<int>(std::floor(x0)) - 1, iy = static_cast<int>(std::floor(y0)) - 1;
    return {ix, iy, static_cast<int>(std::ceil(x1)) + 1 - ix,
            static_cast<int>(std::ceil(y1)) + 1 - iy};
}

void Grow(SDL_Rect& into, bool& any, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (!any) {
        into = r, any = true;
    } else {
        SDL_Rect u{};
        SDL_UnionRect(&into, &r, &u);
        into = u;
    }
}

}  // namespace

bool DrawQueue::Same(const Call& a, const SDL_Vertex* va, const Call& b, const SDL_Vertex* vb) {
    return a.kind == b.kind && a.texture == b.texture && SameRect(a.a, b.a) && SameRect(a.b, b.b) &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.mode == b.mode && a.scale == b.scale && a.count == b.count &&
           (a.kind != Kind::Geometry || SameCall(va, vb, a.count));
}

DrawQueue::Change DrawQueue::Compare(size_t from, size_t to, const SDL_Rect& screen,
                                     SDL_Rect& changed) const {
    if (kept_.size() != to || keptFrom_ != from) return Change::All;
    bool any = false;
    for (size_t i = 0; i < to; ++i) {
        const Call& now = calls_[i];
        const Call& then = kept_[i];
        const SDL_Vertex* vNow = vertices_.data() + now.first;
        const SDL_Vertex* vThen = keptVertices_.data() + then.first;
        if (Same(now, vNow, then, vThen)) continue;
        const bool state =
            now.kind == Kind::Color || now.kind == Kind::Blend || now.kind == Kind::Clip;
        if (i < from && !state) continue;  // hidden either way
        // Only draws that moved or changed on a still scene are patched; a
        // changed state or a different kind of call redraws it all.
        if (now.kind != then.kind) return Change::All;
        switch (now.kind) {
            case Kind::Fill:
                Grow(changed, any, now.a), Grow(changed, any, then.a);
                break;
            case Kind::Copy:
                Grow(changed, any, now.b), Grow(changed, any, then.b);
                break;
            case Kind::Geometry:
                Grow(changed, any, Bounds(vNow, now.count));
                Grow(changed, any, Bounds(vThen, then.count));
                break;
            default:
                return Change::All;
        }
    }
    if (!any) return Change::None;
    SDL_Rect on{};
    if (!SDL_IntersectRect(&changed, &screen, &on)) return Change::None;
    changed = on;
    // Past a quarter of the screen, patching saves too little.
    if (static_cast<long>(on.w) * on.h * 4 > static_cast<long>(screen.w) * screen.h)
        return Change::All;
    return Change::Part;
}

void DrawQueue::DrawBackdrop(size_t from, size_t to, const SDL_Rect* part) {
    // A switch of target drops the clip and the switch back restores an
    // older one: the state is set again after each.
    const int leftOut = report_.drawsLeftOut;
    draw::now::SetTarget(renderer_, backdrop_);
    if (!part) {
        RunRange(0, from, false);
        RunRange(from, to, true);
    } else {
        RunClipped(0, to, from, *part);
    }
    draw::now::SetTarget(renderer_, nullptr);
    RunRange(0, to, false);
    report_.drawsLeftOut = leftOut;
    const SDL_Rect whole{0, 0, backdropW_, backdropH_};
    draw::now::Copy(renderer_, backdrop_, whole, whole);
    kept_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(to));
    keptVertices_ = vertices_;
    keptFrom_ = from;
    keptTextures_ = TexturesOf(from, to);
}

// The calls drawn only inside `part`: every clip is cut to it, and a clear
// (which ignores the clip) becomes an unblended fill of it.
void DrawQueue::RunClipped(size_t from, size_t to, size_t drawsFrom, const SDL_Rect& part) {
    const SDL_Rect none{-2, -2, 1, 1};  // SDL reads an empty clip as none at all
    std::uint32_t blend = SDL_BLENDMODE_NONE;
    SDL_Rect cut = part;
    draw::now::SetClip(renderer_, &cut);
    for (size_t i = from; i < to; ++i) {
        const Call& c = calls_[i];
        switch (c.kind) {
            case Kind::Blend:
                blend = c.mode;
                Run(c);
                break;
            case Kind::Clip:
                if (!c.mode)
                    cut = part;
                else if (!SDL_IntersectRect(&c.a, &part, &cut))
                    cut = none;
                draw::now::SetClip(renderer_, &cut);
                break;
            case Kind::Clear:
                if (i < drawsFrom) break;
                draw::now::SetClip(renderer_, &part);
                draw::now::SetBlendMode(renderer_, SDL_BLENDMODE_NONE);
                draw::now::FillRect(renderer_, part);
                draw::now::SetBlendMode(renderer_, static_cast<SDL_BlendMode>(blend));
                draw::now::SetClip(renderer_, &cut);
                break;
            case Kind::Color:
                Run(c);
                break;
            default:
                if (i >= drawsFrom) Run(c);
                break;
        }
    }
}

void DrawQueue::Forget(SDL_Texture* texture) {
    if (std::binary_search(keptTextures_.begin(), keptTextures_.end(), texture)) ForgetBackdrop();
    if (std::binary_search(lastTextures_.begin(), lastTextures_.end(), texture)) {
        lastKey_ = 0;
        lastTextures_.clear();
    }
    if (holding_ && std::any_of(calls_.begin(), calls_.end(),
                                [texture](const Call& c) { return c.texture == texture; }))
        RunHeld();
}

void DrawQueue::TextureGone(SDL_Texture* texture) {
    if (!texture) return;
    for (DrawQueue* q : Queues()) q->Forget(texture);
}

void DrawQueue::End() {
    if (!holding_) return;
    holding_ = false;
    report_ = {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect screen{0, 0, w, h};
    // The last call that hides everything before it, and the last see-
    // through fill of the whole screen after that.
    size_t from = 0;
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t dim = kNone;
    {
        SDL_Rect clip = screen;
        SDL_Color color{};
        std::uint32_t blend = SDL_BLENDMODE_NONE;
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            switch (c.kind) {
                case Kind::Color:
                    color = c.color;
                    break;
                case Kind::Blend:
                    blend = c.mode;
                    break;
                case Kind::Clip:
                    if (!c.mode || !SDL_IntersectRect(&c.a, &screen, &clip))
                        clip = c.mode ? SDL_Rect{0, 0, 0, 0} : screen;
                    break;
                case Kind::Clear:
                    from = i, dim = kNone;
                    break;
                case Kind::Fill: {
                    SDL_Rect filled{};
                    if (!SDL_IntersectRect(&c.a, &clip, &filled) || !SameRect(filled, screen))
                        break;
                    if (blend == SDL_BLENDMODE_NONE ||
                        (blend == SDL_BLENDMODE_BLEND && color.a == 255))
                        from = i, dim = kNone;
                    else if (blend == SDL_BLENDMODE_BLEND && color.a > 0)
                        dim = i;
                    break;
                }
                default:
                    break;
            }
        }
    }
    if (ranEarly_) from = 0, dim = kNone;
    RunRange(0, from, false);
    if (dim == kNone || !keepBackdrop_) {
        RunRange(from, calls_.size(), true);
        lastKey_ = 0;
        if (dim == kNone) DropBackdrop();
    } else {
        const size_t to = dim + 1;
        const std::uint64_t key = Key(from, to) ^ (static_cast<std::uint64_t>(w) << 32 | h);
        SDL_Rect changed{};
        const Change change = backdrop_ && backdropW_ == w && backdropH_ == h
                                  ? Compare(from, to, screen, changed)
                                  : Change::All;
        if (change == Change::None) {
            RunRange(from, to, false);
            draw::now::Copy(renderer_, backdrop_, screen, screen);
            report_.backdropReused = true;
        } else if (change == Change::Part) {
            DrawBackdrop(from, to, &changed);
            report_.backdropPatched = changed;
        } else if (key == lastKey_ && MakeBackdrop(w, h)) {
            // The same as last frame: still, so worth keeping.
            DrawBackdrop(from, to, nullptr);
            report_.backdropDrawn = true;
        } else {
            RunRange(from, to, true);
        }
        lastKey_ = key;
        lastTextures_ = TexturesOf(from, to);
        RunRange(to, calls_.size(), true);
    }
    calls_.clear();
    vertices_.clear();
}

}  // namespace eng
