#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"

namespace eng {

DrawList::DrawList(SDL_Renderer* renderer, const Camera& camera, int width, int height,
                   const Lighting& lighting)
    : renderer_(renderer), camera_(camera), lighting_(lighting) {
    cameraPosition_ = camera.transform()->position();
    toView_ = camera.transform()->rotation().Inverse();
    float tanHalf = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    float aspect = camera.aspect();
    halfW_ = width * 0.5f;
    halfH_ = height * 0.5f;
    scaleX_ = halfW_ / (tanHalf * aspect);
    scaleY_ = halfH_ / tanHalf;
    near_ = camera.nearClipPlane;
}

float DrawList::ViewDepth(const Vec3& world) const {
    return (toView_ * (world - cameraPosition_)).z;
}

void DrawList::BeginGroup(const Vec3& center, float depthBias) {
    grouped_ = true;
    rowCount_ = 0;
    groupDepth_ = ViewDepth(center) + depthBias;
}

void DrawList::BeginRowGroup(const Vec3& start, const Vec3& step, int count, float depthBias) {
    grouped_ = true;
    rowCount_ = std::max(1, count);
    rowStart_ = start;
    rowStep_ = step;
    groupBias_ = depthBias;
}

bool DrawList::Project(const Vec3& world, SDL_FPoint& out, float& depth) const {
    Vec3 v = toView_ * (world - cameraPosition_);
    if (v.z < near_) return false;
    // Whole pixels keep pictures stable from run to run; y grows downwards.
    out.x = std::round(halfW_ + v.x / v.z * scaleX_);
    out.y = std::round(halfH_ - v.y / v.z * scaleY_);
    depth = v.z;
    return true;
}

bool DrawList::AddTriangle(const Vec3 (&world)[3], const Color (&colors)[3], Cull cull,
                           float depthBias, SDL_Texture* texture, const Vec2* uv) {
    Vec3 w[3] = {world[0], world[1], world[2]};
    if (camera_.hasFloor)
        for (Vec3& p : w) p.y = std::max(p.y, camera_.floorY);
    if (cull != Cull::None) {
        Vec3 n = Vec3::Cross(w[1] - w[0], w[2] - w[0]);
        bool facing = Vec3::Dot(n, w[0] - cameraPosition_) < 0;
        if (facing != (cull == Cull::Back)) return false;
    }
    if (!grouped_ || rowCount_ == 0)
        return Push(w, colors, depthBias, texture, uv, grouped_ ? groupDepth_ : NAN);
    return PushInSlots(w, colors, depthBias, texture, uv);
}

float DrawList::RowAlong(const Vec3& p) const {
    float len2 = Vec3::Dot(rowStep_, rowStep_);
    return len2 > 0 ? Vec3::Dot(p - rowStart_, rowStep_) / len2 : 0;
}

// A triangle of a row group sorts with the slot it lies in; one crossing
// slots is cut at their borders, each piece sorting with its own.
bool DrawList::PushInSlots(const Vec3 (&w)[3], const Color (&colors)[3], float depthBias,
                           SDL_Texture* texture, const Vec2* uv) {
    struct Corner {
        Vec3 p;
        Color c;
        Vec2 uv;
        float along;
    };
    auto lerp = [](const Corner& a, const Corner& b, float at) {
        float t = (at - a.along) / (b.along - a.along);
        return Corner{Vec3::Lerp(a.p, b.p, t),
                      Color::Lerp(a.c, b.c, t),
                      {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t},
                      at};
    };
    // A triangle cut by two parallel planes keeps at most five corners.
    struct Polygon {
        Corner c[8];
        int n = 0;
        void Add(const Corner& k) { c[n++] = k; }
    };
    Polygon tri;
    tri.n = 3;
    float lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < 3; ++i) {
        tri.c[i] = {w[i], colors[i], uv ? uv[i] : Vec2{}, RowAlong(w[i])};
        lo = std::min(lo, tri.c[i].along);
        hi = std::max(hi, tri.c[i].along);
    }
    auto slotOf = [&](float a) {
        return std::clamp(static_cast<int>(std::floor(a)), 0, rowCount_ - 1);
    };
    auto depthOf = [&](int slot) {
        return ViewDepth(rowStart_ + rowStep_ * (slot + 0.5f)) + groupBias_;
    };
    int first = slotOf(lo), last = slotOf(hi);
    if (first == last) return Push(w, colors, depthBias, texture, uv, depthOf(first));
    bool any = false;
    for (int slot = first; slot <= last; ++slot) {
        // Keep what lies between the slot's borders (the end slots run on).
        Polygon poly = tri;
        for (int side = 0; side < 2; ++side) {
            bool lower = side == 0;
            if (lower ? slot == 0 : slot == rowCount_ - 1) continue;
            float border = static_cast<float>(lower ? slot : slot + 1);
            auto inside = [&](const Corner& c) {
                return lower ? c.along >= border : c.along <= border;
            };
            Polygon kept;
            for (int i = 0; i < poly.n; ++i) {
                const Corner& a = poly.c[i];
                const Corner& b = poly.c[(i + 1) % poly.n];
                if (inside(a)) kept.Add(a);
                if (inside(a) != inside(b)) kept.Add(lerp(a, b, border));
            }
            poly = kept;
        }
        for (int i = 1; i + 1 < poly.n; ++i) {
            const Corner* c = poly.c;
            const Vec3 pw[3] = {c[0].p, c[i].p, c[i + 1].p};
            const Color pc[3] = {c[0].c, c[i].c, c[i + 1].c};
            const Vec2 puv[3] = {c[0].uv, c[i].uv, c[i + 1].uv};
            any |= Push(pw, pc, depthBias, texture, uv ? puv : nullptr, depthOf(slot));
        }
    }
    return any;
}

bool DrawList::Push(const Vec3 (&w)[3], const Color (&colors)[3], float depthBias,
                    SDL_Texture* texture, const Vec2* uv, float groupDepth) {
    Triangle t{};
    float depth = 0;
    for (int i = 0; i < 3; ++i) {
        float d;
        if (!Project(w[i], t.v[i].position, d)) return false;
        depth += d;
        const Color& c = colors[i];
        t.v[i].color = {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
        if (uv) t.v[i].tex_coord = {uv[i].x, 1 - uv[i].y};
    }
    t.queue = queue_;
    t.depth = depth / 3 + depthBias;
    t.groupDepth = std::isnan(groupDepth) ? t.depth : groupDepth;
    t.texture = texture;
    t.opaque = !texture && t.v[0].color.a == 255 && t.v[1].color.a == 255 && t.v[2].color.a == 255;
    triangles_.push_back(t);
    return true;
}

void DrawList::AddBillboard(const Vec3& center, float size, const Color& color) {
    Quat toWorld = toView_.Inverse();
    Vec3 r = toWorld * Vec3{size * 0.5f, 0, 0};
    Vec3 u = toWorld * Vec3{0, size * 0.5f, 0};
    Vec3 a = center - r - u, b = center - r + u, c = center + r + u, d = center + r - u;
    const Color cs[3] = {color, color, color};
    AddTriangle({a, b, c}, cs, Cull::None);
    AddTriangle({a, c, d}, cs, Cull::None);
}

void DrawList::Draw() {
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& a, const Triangle& b) {
                         if (a.queue != b.queue) return a.queue < b.queue;
                         if (a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;
                         return a.depth > b.depth;
                     });
    // Opaque untextured runs go without blending: the same pixels, and the
    // software renderer's blended triangle path costs about twice as much.
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &before);
    size_t i = 0;
    while (i < triangles_.size()) {
        SDL_Texture* texture = triangles_[i].texture;
        bool opaque = triangles_[i].opaque;
        batch_.clear();
        for (; i < triangles_.size() && triangles_[i].texture == texture &&
               triangles_[i].opaque == opaque;
             ++i)
            batch_.insert(batch_.end(), std::begin(triangles_[i].v), std::end(triangles_[i].v));
        draw::SetBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : before);
        draw::Geometry(renderer_, texture, batch_.data(), static_cast<int>(batch_.size()));
    }
    draw::SetBlendMode(renderer_, before);
}

}  // namespace eng
