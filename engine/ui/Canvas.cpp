#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Layer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PrepareRasters.h"
#include "engine/ui/UIPainter.h"

namespace eng {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

template <class T>
T* Enabled(const GameObject* g) {
    T* c = g->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

void BoundsOf(const Mat4& world, const Rect& r, Vec2& lo, Vec2& hi) {
    Vec3 c[4];
    WorldCorners(world, r, c);
    lo = {c[0].x, c[0].y}, hi = lo;
    for (const Vec3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

// What the walk keeps of an object that fades or scales, from draw to draw.
struct Flat {
    std::unique_ptr<Layer> layer;
    Vec3 scale;             // at the last draw
    bool declined = false;  // scaling, but with too little in it to gain from a layer
    unsigned seen = 0;      // the draw that last visited it
};

std::unordered_map<const GameObject*, Flat>& Flats() {
    static std::unordered_map<const GameObject*, Flat> all;
    return all;
}

unsigned drawNumber = 1;

// The object's own matrix without its scale: where it rests.
Mat4 RestMatrix(const Transform* t) {
    return Mat4::TRS(t->localPosition(), t->localRotation(), Vec3::One());
}

// Draws a UI subtree. A subtree that fades (a canvas group's alpha below 1)
// or scales from one draw to the next is flattened into a layer
// (engine/render/Layer.h) and put on the screen as one copy: drawn at rest
// size while it scales, so the copy is scaled, not each picture in it.
// preparing: only start what the paint will need (rasters), draw nothing;
// atRest: for the subtree as it will rest (see Graphic::Prepare).
class Walk {
  public:
    Walk(UIPainter& painter, bool preparing, bool inLayer = false, bool atRest = false)
        : painter_(painter), preparing_(preparing), inLayer_(inLayer), atRest_(atRest) {}

    // The calls of `g`'s subtree as it rests, into `layer` (a walk inside a
    // layer): whether it draws pictures enough to gain from one.
    static bool CatchAtRest(UIPainter& painter, GameObject* g, Layer& layer) {
        const Transform* t = g->transform();
        const Mat4 parent = g->parent() ? g->parent()->transform()->localToWorldMatrix() : Mat4{};
        layer.BeginRecording(painter.renderer());
        {
            UIPainter inner(painter.renderer(), painter.screenHeight());
            Walk(inner, false, true).Contents(g, parent * RestMatrix(t), 1);
        }
        layer.EndRecording();
        return layer.TexturesDrawn() >= kPicturesToFlatten;
    }

    void Node(GameObject* g, const Mat4& parentWorld, float alpha) {
        if (!g->activeSelf()) return;
        if (auto* group = Enabled<CanvasGroup>(g)) alpha *= Clamp01(group->alpha);
        // Prepared as it will rest: a screen about to fade in is hidden now.
        if (alpha <= 0 && !atRest_) return;
        if (!inLayer_ && Flatten(g, parentWorld, alpha)) return;
        Contents(g, parentWorld * g->transform()->LocalMatrix(), alpha);
    }

  private:
    // The object's graphics, then its children; `ownDone` is asked between
    // the two and stops the walk there when false.
    template <class F>
    bool Contents(GameObject* g, const Mat4& world, float alpha, F ownDone) {
        auto* rt = FastCast<RectTransform>(g->transform());
        Rect rect = rt ? rt->rect() : Rect{};
        bool clip = !preparing_ && rt && Enabled<RectMask>(g);
        if (clip) {
            Vec2 lo, hi;
            BoundsOf(world, rect, lo, hi);
            painter_.PushClip(lo, hi);
        }
        for (const auto& c : g->components()) {
            auto* graphic = FastCast<Graphic>(c.get());
            if (!graphic || !graphic->enabled() || c->IsDestroying()) continue;
            if (preparing_) {
                graphic->Prepare(painter_, world, rect, atRest_);
                continue;
            }
            painter_.SetAlpha(alpha);
            graphic->Paint(painter_, world, rect);
        }
        const bool on = ownDone();
        if (on)
            for (const auto& child : g->children()) Node(child.get(), world, alpha);
        if (clip) painter_.PopClip();
        return on;
    }
    void Contents(GameObject* g, const Mat4& world, float alpha) {
        Contents(g, world, alpha, [] { return true; });
    }

    // Whether `g` was drawn as a layer. A fading object with pictures of its
    // own is flattened with everything under it; one that only fills colour
    // is drawn as it is and its children are asked the same. An object that
    // scales is flattened (at rest) once it holds two pictures or more.
    bool Flatten(GameObject* g, const Mat4& parentWorld, float alpha) {
        const Transform* t = g->transform();
        const Vec3 scale = t->localScale();
        const bool scaled = !(scale == Vec3::One());
        if (alpha >= 1 && !scaled) return false;
        // A canvas's own scale fits it to the screen.
        if (scaled && g->GetComponent<Canvas>()) return false;
        auto& flats = Flats();
        if (preparing_) {
            auto it = flats.find(g);
            const bool moving = scaled && (it == flats.end() ? alpha < 1
                                                             : !(it->second.scale == scale) &&
                                                                   !it->second.declined);
            if (!moving) return false;
            Contents(g, parentWorld * RestMatrix(t), 1);
            return true;
        }
        // First seen fading and away from its rest scale: most likely the
        // first frame of a pop.
        Flat& f = flats[g];
        bool moving = scaled && (f.seen == 0 ? alpha < 1 : !(f.scale == scale));
        if (!moving) f.declined = false;
        f.scale = scale;
        f.seen = drawNumber;
        if (moving && f.declined) moving = false;
        if (alpha >= 1 && !moving) return false;
        if (!f.layer) f.layer = std::make_unique<Layer>();
        Layer& layer = *f.layer;
        const Mat4 world = parentWorld * (moving ? RestMatrix(t) : t->LocalMatrix());
        int own = 0;
        layer.BeginRecording(painter_.renderer());
        bool whole = false;
        {
            UIPainter inner(painter_.renderer(), painter_.screenHeight());
            Walk walk(inner, false, true);
            whole = walk.Contents(g, world, 1, [&] {
                own = layer.TexturesDrawn();
                return moving || own > 0;
            });
        }
        layer.EndRecording();
        if (!whole) return false;
        if (!((alpha < 1 && own > 0) || (moving && layer.TexturesDrawn() >= kPicturesToFlatten))) {
            // One picture scales as cheaply on its own.
            f.declined = moving;
            return false;
        }
        const Texture* picture = layer.Picture(alpha);
        if (!picture) return false;
        const SDL_Rect& a = layer.area();
        const auto h = static_cast<float>(painter_.screenHeight());
        const auto x0 = static_cast<float>(a.x), x1 = static_cast<float>(a.x + a.w);
        const float y0 = h - static_cast<float>(a.y + a.h), y1 = h - static_cast<float>(a.y);
        Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        if (moving) {
            const Mat4 now = parentWorld * t->LocalMatrix() * world.Inverse();
            for (Vec3& c : corners) c = now.MultiplyPoint(c);
        }
        painter_.SetAlpha(1);
        painter_.Blit(*picture, corners, UV{}, Color::White());
        return true;
    }

    static constexpr int kPicturesToFlatten = 2;
    UIPainter& painter_;
    bool preparing_;
    bool inLayer_;
    bool atRest_;
};

// Subtrees to draw ahead (DrawLayerAhead), and the layer being drawn.
struct AheadAsked {
    Weak<GameObject> subtree;
    std::function<void()> caught;
};
std::vector<AheadAsked>& AheadQueue() {
    static std::vector<AheadAsked> all;
    return all;
}
std::unique_ptr<Layer>& AheadDrawing() {
    static std::unique_ptr<Layer> layer;
    return layer;
}

// One subtree at a time: caught in one draw, drawn a step a draw in the
// next ones, so no frame pays for a whole screen (about 2 ms a step: a
// blended copy of 300 000 pixels, a texture made, or one read back).
void DrawAheadStep(UIPainter& painter) {
    constexpr long kStepPixels = 300'000;
    std::unique_ptr<Layer>& drawing = AheadDrawing();
    if (drawing) {
        const Layer::Ahead done = drawing->DrawAhead(kStepPixels);
        if (done == Layer::Ahead::Drawn) Layer::KeepAside(std::move(drawing));
        if (done != Layer::Ahead::Drawing) drawing.reset();
        return;
    }
    auto& asked = AheadQueue();
    // Its pictures are caught as textures, so they must all be made.
    if (asked.empty() || !Sprite::AllPreparedUploaded()) return;
    AheadAsked next = std::move(asked.front());
    asked.erase(asked.begin());
    if (GameObject* g = next.subtree.Get(); g && g->activeSelf()) {
        auto layer = std::make_unique<Layer>();
        if (Walk::CatchAtRest(painter, g, *layer)) drawing = std::move(layer);
    }
    if (next.caught) next.caught();
}

// Layers of objects the last draw did not reach go.
void ForgetUnseenFlats() {
    std::erase_if(Flats(), [](const auto& e) { return e.second.seen != drawNumber; });
    ++drawNumber;
}

struct HitWalk {
    Vec2 point;
    Graphic* hit = nullptr;
    void Visit(GameObject* g, const Mat4& parentWorld, bool blocks) {
        if (!g->activeSelf()) return;
        Mat4 world = parentWorld * g->transform()->LocalMatrix();
        if (auto* group = Enabled<CanvasGroup>(g)) blocks = blocks && group->blocksRaycasts;
        auto* rt = FastCast<RectTransform>(g->transform());
        Rect rect = rt ? rt->rect() : Rect{};
        Vec3 local3 = world.Inverse().MultiplyPoint({point.x, point.y, 0});
        Vec2 local{local3.x, local3.y};
        if (rt && Enabled<RectMask>(g) && !rect.Contains(local)) return;
        if (blocks) {
            for (const auto& c : g->components()) {
                auto* graphic = FastCast<Graphic>(c.get());
                if (graphic && graphic->enabled() && graphic->raycastTarget() &&
                    !c->IsDestroying() && graphic->Hit(local, rect))
                    hit = graphic;  // later ones lie on top
            }
        }
        for (const auto& child : g->children()) Visit(child.get(), world, blocks);
    }
};

}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
    return std::pow(2.0f, Lerp(lw, lh, Clamp01(match)));
}

Vec2 Canvas::ScreenSize() {
    Display* d = Display::Main();
    if (d && d->IsOpen()) return {static_cast<float>(d->width()), static_cast<float>(d->height())};
    return fallbackScreen_;
}

void Canvas::Refresh() {
    auto* rt = FastCast<RectTransform>(transform());
    if (!rt) return;
    Vec2 screen = ScreenSize();
    scale_ = ScaleFactor(screen, reference_, match_);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(screen / scale_);
    rt->SetLocalScale({scale_, scale_, 1});
}

Vec2 Canvas::size() const {
    auto* rt = FastCast<RectTransform>(transform());
    return rt ? rt->rect().size() : Vec2{};
}

void Canvas::Draw(UIPainter& painter, bool preparing) {
    if (!gameObject()->activeInHierarchy()) return;
    Refresh();
    GameObject* g = gameObject();
    Mat4 parent = g->parent() ? g->parent()->transform()->localToWorldMatrix() : Mat4{};
    Walk(painter, preparing).Node(g, parent, 1);
}

Graphic* Canvas::Raycast(Vec2 screen) {
    if (!gameObject()->activeInHierarchy()) return nullptr;
    Refresh();
    GameObject* g = gameObject();
    Mat4 parent = g->parent() ? g->parent()->transform()->localToWorldMatrix() : Mat4{};
    HitWalk walk{screen};
    walk.Visit(g, parent, true);
    return walk.hit;
}

bool Canvas::ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2& local) const {
    Vec3 p = rt.worldToLocalMatrix().MultiplyPoint(ScreenToWorld(screen));
    local = {p.x, p.y};
    return true;
}

Vec2 Canvas::CanvasToScreen(Vec2 topLeft) const {
    Vec2 screen = ScreenSize();
    return {topLeft.x * scale_, screen.y - topLeft.y * scale_};
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const {
    Vec2 screen = ScreenSize();
    return {s.x / scale_, (screen.y - s.y) / scale_};
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        // A canvas inside another draws as part of it.
        GameObject* p = c->gameObject() ? c->gameObject()->parent() : nullptr;
        if (p && p->GetComponentInParent<Canvas>()) continue;
        if (c->gameObject() && !c->IsDestroying()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return out;
}

Graphic* Canvas::RaycastAll(Vec2 screen, Canvas** canvasOut) {
    auto all = All();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (Graphic* g = (*it)->Raycast(screen)) {
            if (canvasOut) *canvasOut = *it;
            return g;
        }
    }
    return nullptr;
}

void Canvas::DrawAll(Display& display) {
    if (!display.IsOpen()) return;
    UIPainter painter(display.renderer(), display.height());
    const std::vector<Canvas*> all = All();
    // The pictures this frame will ask for are rasterised side by side on
    // the raster pool first (a new screen's first frame needs dozens).
    for (Canvas* c : all) c->Draw(painter, true);
    for (Canvas* c : all) c->Draw(painter);
    ForgetUnseenFlats();
    DrawAheadStep(painter);
}

void DrawLayerAhead(GameObject* subtree, std::function<void()> caught) {
    if (subtree) AheadQueue().push_back({Weak<GameObject>(subtree), std::move(caught)});
}

void PrepareRasters(GameObject* root) {
    Display* d = Display::Main();
    if (!root || !d || !d->IsOpen() || !root->activeSelf()) return;
    UIPainter painter(d->renderer(), d->height());
    Mat4 parent = root->parent() ? root->parent()->transform()->localToWorldMatrix() : Mat4{};
    Walk(painter, true, false, true).Node(root, parent, 1);
}

std::optional<Vec2> WorldToScreenThroughMainCamera(const Vec3& world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return std::nullopt;
    return Vec2{p.x, p.y};
}

bool IsInteractableInHierarchy(const GameObject* g) {
    for (; g; g = g->parent()) {
        auto* group = Enabled<CanvasGroup>(g);
        if (group && !group->interactable) return false;
    }
    return true;
}

void Canvas::Describe(ComponentFields& f) {
    f.Add("referenceResolution", &Canvas::reference_);
    f.Add("matchWidthOrHeight", &Canvas::match_);
    f.Add("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace eng
