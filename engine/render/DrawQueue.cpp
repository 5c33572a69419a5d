#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/render/DrawCalls.h"
#include "engine/render/DrawTrace.h"

namespace eng {

namespace {

std::vector<DrawQueue*>& Queues() {
    static std::vector<DrawQueue*> all;
    return all;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

DrawQueue::DrawQueue(SDL_Renderer* renderer, std::uint32_t screenFormat)
    : renderer_(renderer), screenFormat_(screenFormat) {
    Queues().push_back(this);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    MakeBackdrop(w, h, true);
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

void DrawQueue::Begin() {
    calls_.clear();
    vertices_.clear();
    ranEarly_ = false;
    holding_ = enabled_;
    if (!holding_) {
        last_.clear();  // drawn straight: what the screen holds is not known
        return;
    }
    // The state the frame starts from, so the calls run the same from any
    // point (and after a switch of target, which drops the clip).
    const draw::State s = draw::CurrentState(renderer_);
    SetColor(s.color);
    SetBlendMode(s.blend);
    SetClip(s.clipped ? &s.clip : nullptr);
}

// drawsToo false: only the state calls, so what follows starts from the
// state the left-out draws would have left.
void DrawQueue::RunRange(size_t from, size_t to, bool drawsToo) {
    for (size_t i = from; i < to; ++i) {
        const Call& c = calls_[i];
        if (c.IsState() || drawsToo)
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
    last_.clear();
    holding_ = true;
}

std::vector<SDL_Texture*> DrawQueue::TexturesOf(size_t from, size_t to) const {
    std::vector<SDL_Texture*> out;
    for (size_t i = from; i < to; ++i)
        if (calls_[i].texture) out.push_back(calls_[i].texture);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The pass rounds as SDL's software renderer blends a fill into 32-bit RGB.
bool DrawQueue::Keeps() const {
    if (screenFormat_ != SDL_PIXELFORMAT_ARGB8888 && screenFormat_ != SDL_PIXELFORMAT_RGB888)
        return false;
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// ahead: made before any frame needs it, its pixel buffer on a thread (the
// pages of both are written as they are made, so no frame with a dim pays
// for faulting them in).
bool DrawQueue::MakeBackdrop(int w, int h, bool ahead) {
    if (backdrop_ && backdropW_ == w && backdropH_ == h) {
        if (!ahead && sceneMade_.valid()) scene_ = sceneMade_.get();
        return true;
    }
    DropBackdrop();
    if (w <= 0 || h <= 0 || !Keeps()) return false;
    backdrop_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!backdrop_) return false;
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
    backdropW_ = w;
    backdropH_ = h;
    const size_t n = static_cast<size_t>(w) * h;
    if (ahead) {
        try {
            sceneMade_ =
                std::async(std::launch::async, [n] { return std::vector<std::uint32_t>(n); });
            return true;
        } catch (const std::system_error&) {
            // no thread to spare: made here
        }
    }
    scene_.assign(n, 0);
    return true;
}

void DrawQueue::DropBackdrop() {
    ForgetBackdrop();
    if (backdrop_) {
        if (DrawTrace* trace = DrawTrace::Active()) trace->TextureDestroyed(backdrop_);
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (sceneMade_.valid()) sceneMade_.get();
    scene_ = {};
    backdropW_ = backdropH_ = 0;
}

void DrawQueue::ForgetBackdrop() {
    kept_.clear();
    keptVertices_.clear();
    keptTextures_.clear();
    sceneKept_ = false;
}

namespace {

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

void DrawQueue::Apply(const Call& c, State& s) {
    if (c.kind == Kind::Color) s.color = c.color;
    if (c.kind == Kind::Blend) s.blend = c.mode;
    if (c.kind == Kind::Clip) s.clipped = c.mode != 0, s.clip = c.a;
}

bool DrawQueue::State::operator==(const State& o) const {
    return color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
           color.a == o.color.a && blend == o.blend && clipped == o.clipped &&
           (!clipped || SameRect(clip, o.clip));
}

// Whether `then` holds this frame's calls up to `end` and nothing more: the
// same run of calls, and the same draws from `drawsFrom` on, each under the
// same state.
bool DrawQueue::SameCalls(const std::vector<Call>& then,
                          const std::vector<SDL_Vertex>& thenVertices, size_t end,
                          size_t drawsFrom) const {
    if (then.size() != end) return false;
    State a, b;
    for (size_t i = 0; i < end; ++i) {
        const Call& x = calls_[i];
        const Call& y = then[i];
        if (x.kind != y.kind) return false;
        if (x.IsState()) {
            Apply(x, a), Apply(y, b);
            continue;
        }
        if (i < drawsFrom) continue;
        if (!(a == b) ||
            !Call::Same(x, vertices_.data() + x.first, y, thenVertices.data() + y.first))
            return false;
    }
    return true;
}

DrawQueue::Change DrawQueue::Compare(size_t from, size_t to, const SDL_Rect& screen,
                                     SDL_Rect& changed) const {
    if (keptSceneEnd_ != to || kept_.size() < to || keptFrom_ != from) return Change::All;
    bool any = false;
    State a, b;
    for (size_t i = 0; i < to; ++i) {
        const Call& now = calls_[i];
        const Call& then = kept_[i];
        // A different run of calls redraws it all.
        if (now.kind != then.kind) return Change::All;
        if (now.IsState()) {
            Apply(now, a), Apply(then, b);
            continue;
        }
        if (i < from) continue;  // hidden either way
        const SDL_Vertex* vNow = vertices_.data() + now.first;
        const SDL_Vertex* vThen = keptVertices_.data() + then.first;
        if (a == b && Call::Same(now, vNow, then, vThen)) continue;
        // A draw that moved or changed: where it is and where it was.
        if (now.kind == Kind::Clear) return Change::All;
        Grow(changed, any, now.Reach(vertices_.data()));
        Grow(changed, any, then.Reach(keptVertices_.data()));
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

// The scene (the calls before the dim) is drawn on the screen and its pixels
// kept; the dim goes over them into the backdrop, which is copied to the
// screen. `scene`: how much of the scene to draw again (`part` of it, or
// all, or none; onScreen: all of it is there already); dimSame: the dim is
// the one kept, so only `part` of the backdrop needs it again.
bool DrawQueue::DrawBackdrop(size_t from, size_t sceneEnd, size_t to, Change scene,
                             const SDL_Rect& part, bool dimSame, bool onScreen) {
    const int leftOut = report_.drawsLeftOut;
    const SDL_Rect whole{0, 0, backdropW_, backdropH_};
    SDL_Rect drawn{};
    if (scene == Change::All) {
        RunRange(from, sceneEnd, !onScreen);
        drawn = whole;
    } else if (scene == Change::Part) {
        RunClipped(0, sceneEnd, from, part);
        drawn = part;
    }
    if (drawn.w > 0 &&
        SDL_RenderReadPixels(renderer_, &drawn, SDL_PIXELFORMAT_ARGB8888,
                             scene_.data() + static_cast<size_t>(drawn.y) * backdropW_ + drawn.x,
                             backdropW_ * 4) != 0) {
        Unkept(from, sceneEnd, to, scene);
        return false;
    }
    // The state the dim leaves (a part drawn again cut the clip).
    RunRange(0, to, false);
    State dim;
    for (size_t i = 0; i < to; ++i) Apply(calls_[i], dim);
    if (!Dim(scene == Change::Part && dimSame ? part : whole, dim.color)) {
        Unkept(from, sceneEnd, to, scene);
        return false;
    }
    draw::now::Copy(renderer_, backdrop_, whole, whole);
    report_.drawsLeftOut = leftOut;
    kept_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(to));
    keptVertices_ = vertices_;
    keptFrom_ = from;
    keptSceneEnd_ = sceneEnd;
    sceneKept_ = true;
    keptTextures_ = TexturesOf(from, to);
    return true;
}

// SDL draws what the pass could not (never seen): the dim over the scene,
// on the screen, which holds all of the scene (`drawn`) or none of it (a
// part drawn comes after a cover of the whole screen, drawn again here).
void DrawQueue::Unkept(size_t from, size_t sceneEnd, size_t to, Change drawn) {
    ForgetBackdrop();
    const size_t next = drawn == Change::All ? sceneEnd : from;
    RunRange(0, next, false);
    RunRange(next, to, true);
}

// Each byte of the scene (colour and alpha alike) as SDL blends a fill of
// `color` over it: kept * (255 - a) / 255 + color * a / 255, the colour
// premultiplied first and the alpha byte taking a itself.
bool DrawQueue::Dim(const SDL_Rect& part, SDL_Color color) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(backdrop_, &part, &pixels, &pitch) != 0) return false;
    const auto mul = [](std::uint32_t x, std::uint32_t y) { return x * y / 255; };
    const std::uint32_t a = color.a, keep = 255 - a;
    const std::uint32_t over =
        a << 24 | mul(color.r, a) << 16 | mul(color.g, a) << 8 | mul(color.b, a);
    // Sixteen bytes at a time, which the compiler turns into vector code.
    std::uint8_t add[16];
    for (int i = 0; i < 16; i += 4) std::memcpy(add + i, &over, 4);
    const size_t n = static_cast<size_t>(part.w) * 4;
    for (int y = 0; y < part.h; ++y) {
        const auto* in = reinterpret_cast<const std::uint8_t*>(
            scene_.data() + static_cast<size_t>(part.y + y) * backdropW_ + part.x);
        auto* out = static_cast<std::uint8_t*>(pixels) + static_cast<size_t>(y) * pitch;
        size_t i = 0;
        for (; i + 16 <= n; i += 16)
            for (size_t j = 0; j < 16; ++j)
                out[i + j] = static_cast<std::uint8_t>(in[i + j] * keep / 255 + add[j]);
        for (; i < n; ++i) out[i] = static_cast<std::uint8_t>(in[i] * keep / 255 + add[i % 16]);
    }
    if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer_)) {
        const auto* bytes = static_cast<const std::uint8_t*>(pixels);
        if (part.w == backdropW_ && part.h == backdropH_)
            trace->TextureUpdated(backdrop_, part.w, part.h, bytes, pitch);
        else
            trace->TexturePartUpdated(backdrop_, part, bytes, pitch);
    }
    SDL_UnlockTexture(backdrop_);
    return true;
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
    // The screen shows its old pixels, which the next frame may not.
    if (std::any_of(last_.begin(), last_.end(),
                    [texture](const Call& c) { return c.texture == texture; }))
        last_.clear();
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
    bool covered = false;  // calls_[from] covers the whole screen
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
                    from = i, dim = kNone, covered = true;
                    break;
                case Kind::Fill: {
                    SDL_Rect filled{};
                    if (!SDL_IntersectRect(&c.a, &clip, &filled) || !SameRect(filled, screen))
                        break;
                    if (blend == SDL_BLENDMODE_NONE ||
                        (blend == SDL_BLENDMODE_BLEND && color.a == 255))
                        from = i, dim = kNone, covered = true;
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
    if (dim == kNone || !MakeBackdrop(w, h, false)) {
        RunRange(from, calls_.size(), true);
        if (dim == kNone) ForgetBackdrop();
    } else {
        const size_t to = dim + 1;
        // The scene ends before the state calls that set up the dim.
        size_t scene = dim;
        while (scene > from && calls_[scene - 1].IsState()) --scene;
        SDL_Rect changed{};
        Change change = sceneKept_ ? Compare(from, scene, screen, changed) : Change::All;
        // A part is drawn again over what the screen holds: the frame must
        // cover it first.
        if (change == Change::Part && !covered) change = Change::All;
        // The dim is the one the backdrop was drawn with, over a scene hidden
        // up to the same call.
        const bool dimSame =
            sceneKept_ && keptFrom_ == from && SameCalls(kept_, keptVertices_, to, scene);
        if (change == Change::None && dimSame) {
            RunRange(from, to, false);
            draw::now::Copy(renderer_, backdrop_, screen, screen);
            report_.backdropReused = true;
        } else {
            // The last frame drew the scene and nothing more: the screen holds it.
            const bool onScreen = change == Change::All && lastW_ == w && lastH_ == h &&
                                  SameCalls(last_, lastVertices_, scene, 0);
            if (DrawBackdrop(from, scene, to, change, changed, dimSame, onScreen)) {
                report_.backdropDrawn = change == Change::All && !onScreen;
                report_.sceneFromScreen = onScreen;
                if (change == Change::Part) report_.backdropPatched = changed;
                report_.sceneReused = change != Change::All && !dimSame;
            }
        }
        RunRange(to, calls_.size(), true);
    }
    // What the screen holds now, for the next frame's scene.
    last_.swap(calls_);
    lastVertices_.swap(vertices_);
    lastW_ = w, lastH_ = h;
    if (ranEarly_) last_.clear();
    calls_.clear();
    vertices_.clear();
}

}  // namespace eng
