#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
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

// preparing: only start what the paint will need (rasters), draw nothing.
void DrawNode(GameObject* g, const Mat4& parentWorld, UIPainter& painter, float alpha,
              bool preparing) {
    if (!g->activeSelf()) return;
    Mat4 world = parentWorld * g->transform()->LocalMatrix();
    if (auto* group = Enabled<CanvasGroup>(g)) alpha *= Clamp01(group->alpha);
    if (alpha <= 0) return;
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    Rect rect = rt ? rt->rect() : Rect{};
    bool clip = !preparing && rt && Enabled<RectMask>(g);
    if (clip) {
        Vec2 lo, hi;
        BoundsOf(world, rect, lo, hi);
        painter.PushClip(lo, hi);
    }
    for (const auto& c : g->components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->enabled() || c->IsDestroying()) continue;
        if (preparing) {
            graphic->Prepare(painter, world, rect);
            continue;
        }
        painter.SetAlpha(alpha);
        graphic->Paint(painter, world, rect);
    }
    for (const auto& child : g->children()) DrawNode(child.get(), world, painter, alpha, preparing);
    if (clip) painter.PopClip();
}

struct HitWalk {
    Vec2 point;
    Graphic* hit = nullptr;
    void Visit(GameObject* g, const Mat4& parentWorld, bool blocks) {
        if (!g->activeSelf()) return;
        Mat4 world = parentWorld * g->transform()->LocalMatrix();
        if (auto* group = Enabled<CanvasGroup>(g)) blocks = blocks && group->blocksRaycasts;
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        Rect rect = rt ? rt->rect() : Rect{};
        Vec3 local3 = world.Inverse().MultiplyPoint({point.x, point.y, 0});
        Vec2 local{local3.x, local3.y};
        if (rt && Enabled<RectMask>(g) && !rect.Contains(local)) return;
        if (blocks) {
            for (const auto& c : g->components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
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
    auto* rt = dynamic_cast<RectTransform*>(transform());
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
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->rect().size() : Vec2{};
}

void Canvas::Draw(UIPainter& painter, bool preparing) {
    if (!gameObject()->activeInHierarchy()) return;
    Refresh();
    GameObject* g = gameObject();
    Mat4 parent = g->parent() ? g->parent()->transform()->localToWorldMatrix() : Mat4{};
    DrawNode(g, parent, painter, 1, preparing);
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
}

void PrepareRasters(GameObject* root) {
    Display* d = Display::Main();
    if (!root || !d || !d->IsOpen() || !root->activeInHierarchy()) return;
    UIPainter painter(d->renderer(), d->height());
    Mat4 parent = root->parent() ? root->parent()->transform()->localToWorldMatrix() : Mat4{};
    DrawNode(root, parent, painter, 1, true);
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
