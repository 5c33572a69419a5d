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

bool DrawQueue::MakeBackdrop(int w, int h) {
    if (backdrop_ && backdropW_ == w && backdropH_ == h) return true;
    DropBackdrop();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    for (SDL_Texture** t : {&scene_, &backdrop_}) {
        *t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!*t) {
            DropBackdrop();
            return false;
        }
        SDL_SetTextureBlendMode(*t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(*t, SDL_ScaleModeNearest);
        if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer_))
            trace->TargetCreated(*t, w, h);
    }
    backdropW_ = w;
    backdropH_ = h;
    return true;
}

void DrawQueue::DropBackdrop() {
    ForgetBackdrop();
    for (SDL_Texture** t : {&scene_, &backdrop_}) {
        if (!*t) continue;
        if (DrawTrace* trace = DrawTrace::Active()) trace->TextureDestroyed(*t);
        SDL_DestroyTexture(*t);
        *t = nullptr;
    }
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

// Whether `then` (a frame's calls from `thenFrom` on) begins with this
// frame's calls up to `end`: the same draws from `from` on (those before it
// are hidden in both; and those before `drawsFrom` are not asked about),
// each under the same state.
bool DrawQueue::Matches(const std::vector<Call>& then, const std::vector<SDL_Vertex>& thenVertices,
                        size_t thenFrom, size_t from, size_t end, size_t drawsFrom) const {
    if (then.size() < end || thenFrom != from) return false;
    State a, b;
    for (size_t i = 0; i < end; ++i) {
        const Call& x = calls_[i];
        const Call& y = then[i];
        if (x.kind != y.kind) return false;
        if (x.IsState()) {
            Apply(x, a), Apply(y, b);
            continue;
        }
        if (i < from || i < drawsFrom) continue;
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
        switch (now.kind) {
            case Kind::Fill:
                Grow(changed, any, now.a), Grow(changed, any, then.a);
                break;
            case Kind::Copy:
                Grow(changed, any, now.b), Grow(changed, any, then.b);
                break;
            case Kind::Geometry:
                Grow(changed, any, draw::VertexBounds(vNow, now.count));
                Grow(changed, any, draw::VertexBounds(vThen, then.count));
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

// The scene (the calls before the dim) is kept in its own texture and the
// dim over a copy of it in the backdrop, which is copied to the screen.
// `scene`: how much of the scene to draw again (`part` of it, or all, or
// none); dimSame: the dim is the one kept, so only `part` of the backdrop
// needs it again.
void DrawQueue::DrawBackdrop(size_t from, size_t sceneEnd, size_t to, Redraw scene,
                             const SDL_Rect& part, bool dimSame) {
    // A switch of target drops the clip and the switch back restores an
    // older one: the state is set again after each.
    const int leftOut = report_.drawsLeftOut;
    const SDL_Rect whole{0, 0, backdropW_, backdropH_};
    if (scene == Redraw::All) {
        draw::now::SetTarget(renderer_, scene_);
        RunRange(0, from, false);
        RunRange(from, sceneEnd, true);
    } else if (scene == Redraw::Part) {
        draw::now::SetTarget(renderer_, scene_);
        RunClipped(0, sceneEnd, from, part);
    }
    draw::now::SetTarget(renderer_, backdrop_);
    if (scene == Redraw::Part && dimSame) {
        draw::now::Copy(renderer_, scene_, part, part);
        RunClipped(0, to, sceneEnd, part);
    } else {
        draw::now::Copy(renderer_, scene_, whole, whole);
        RunRange(0, sceneEnd, false);
        RunRange(sceneEnd, to, true);
    }
    draw::now::SetTarget(renderer_, nullptr);
    RunRange(0, to, false);
    report_.drawsLeftOut = leftOut;
    draw::now::Copy(renderer_, backdrop_, whole, whole);
    kept_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(to));
    keptVertices_ = vertices_;
    keptFrom_ = from;
    keptSceneEnd_ = sceneEnd;
    sceneKept_ = true;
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
    // The calls of the frame before up to the texture's first draw still
    // tell whether the next frame's scene is the same.
    last_.erase(std::find_if(last_.begin(), last_.end(),
                             [texture](const Call& c) { return c.texture == texture; }),
                last_.end());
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
        if (dim == kNone) DropBackdrop();
    } else {
        const size_t to = dim + 1;
        // The scene ends before the state calls that set up the dim.
        size_t scene = dim;
        while (scene > from && calls_[scene - 1].IsState()) --scene;
        SDL_Rect changed{};
        const bool kept = backdrop_ && sceneKept_ && backdropW_ == w && backdropH_ == h;
        const Change change = kept ? Compare(from, scene, screen, changed) : Change::All;
        const bool dimSame =
            kept && kept_.size() == to && Matches(kept_, keptVertices_, keptFrom_, from, to, scene);
        if (change == Change::None && dimSame) {
            RunRange(from, to, false);
            draw::now::Copy(renderer_, backdrop_, screen, screen);
            report_.backdropReused = true;
        } else if (change != Change::All) {
            // A small change under the dim, or a dim that changes (fades in)
            // over the kept scene, or both.
            RunRange(from, scene, false);
            DrawBackdrop(from, scene, to, change == Change::Part ? Redraw::Part : Redraw::None,
                         changed, dimSame);
            if (change == Change::Part) report_.backdropPatched = changed;
            report_.sceneReused = !dimSame;
        } else if (Matches(last_, lastVertices_, lastFrom_, from, scene) && MakeBackdrop(w, h)) {
            // The same scene as last frame (a dim that comes over it, or a
            // frame that repeats): still, so worth keeping.
            DrawBackdrop(from, scene, to, Redraw::All, screen, false);
            report_.backdropDrawn = true;
        } else {
            RunRange(from, to, true);
        }
        RunRange(to, calls_.size(), true);
    }
    // The next frame's scene is matched against this one.
    last_.swap(calls_);
    lastVertices_.swap(vertices_);
    lastFrom_ = from;
    if (ranEarly_ || !keepBackdrop_) last_.clear();
    calls_.clear();
    vertices_.clear();
}

}  // namespace eng
