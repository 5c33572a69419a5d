/*
 * Turns world triangles into pixel triangles, sorts them far to near and hands them on in batches.
 * AddTriangle flattens, culls and picks the sort depth, going through PushInSlots for a row group,
 * and Push projects and stores; Replay adds stored triangles directly. The queue and group
 * settings affect just the triangles added after them. Draw sorts small keys, sends the background
 * through the backdrop if DrawOnCleared supplied one, and batches the rest. The triangles stay in
 * the list until Clear.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {

DrawList::DrawList(SDL_Renderer* renderer, const Camera& camera, int width, int height,
                   const Lighting& lighting)
    : renderer_(renderer), camera_(camera) {
    float tanHalf = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    float aspect = camera.aspect();
    view_.renderer = renderer;
    // The pose is copied, so moving the camera later does not affect this list. The camera itself
    // is held by reference and must outlive it.
    view_.position = camera.transform()->position();
    view_.toView = camera.transform()->rotation().Inverse();
    view_.halfW = width * 0.5f;
    view_.halfH = height * 0.5f;
    // At distance 1 the view reaches tanHalf up and tanHalf * aspect sideways. With 60 degrees and
    // 405 x 720 pixels, both scales come to about 623.5; an aspect other than width / height makes
    // them differ and stretches the picture.
    view_.scaleX = view_.halfW / (tanHalf * aspect);
    view_.scaleY = view_.halfH / tanHalf;
    view_.near = camera.nearClipPlane;
    view_.hasFloor = camera.hasFloor;
    view_.floorY = camera.floorY;
    view_.lighting = lighting;
}

float DrawList::ViewDepth(const Vec3& world) const {
    return (view_.toView * (world - view_.position)).z;
}

void DrawList::BeginGroup(const Vec3& center, float depthBias) {
    grouped_ = true;
    // EndGroup leaves the row count alone, so a plain group has to reset it or its triangles would
    // be cut into the slots of an earlier row.
    rowCount_ = 0;
    groupDepth_ = ViewDepth(center) + depthBias;
}

void DrawList::BeginRowGroup(const Vec3& start, const Vec3& step, int count, float depthBias) {
    grouped_ = true;
    // At least one slot, since a count of 0 marks a plain group and the slot clamp needs a valid
    // upper end.
    rowCount_ = std::max(1, count);
    rowStart_ = start;
    rowStep_ = step;
    groupBias_ = depthBias;
}

bool DrawList::Project(const Vec3& world, SDL_FPoint& out, float& depth) const {
    Vec3 v = view_.toView * (world - view_.position);
    if (v.z < view_.near) return false;
    // Whole pixels keep pictures stable from run to run; y grows downwards.
    out.x = std::round(view_.halfW + v.x / v.z * view_.scaleX);
    // For example, a point 2 up at distance 10 with scale 623.5 and half height 360 lands at 360 -
    // 124.7, rounded to 235.
    out.y = std::round(view_.halfH - v.y / v.z * view_.scaleY);
    depth = v.z;
    return true;
}

bool DrawList::AddTriangle(const Vec3 (&world)[3], const Color (&colors)[3], Cull cull,
                           float depthBias, SDL_Texture* texture, const Vec2* uv) {
    Vec3 w[3] = {world[0], world[1], world[2]};
    // Flattening comes before culling, so the facing test sees the shape that will be drawn.
    if (view_.hasFloor)
        for (Vec3& p : w) p.y = std::max(p.y, view_.floorY);
    if (cull != Cull::None) {
        Vec3 n = Vec3::Cross(w[1] - w[0], w[2] - w[0]);
        // Facing means the normal points against the line from the camera to the triangle. Back
        // keeps facing triangles and Front the others. One flattened to a line has a zero normal
        // and counts as not facing.
        bool facing = Vec3::Dot(n, w[0] - view_.position) < 0;
        if (facing != (cull == Cull::Back)) return false;
    }
    if (!grouped_ || rowCount_ == 0)
        return Push(w, colors, depthBias, texture, uv, grouped_ ? groupDepth_ : NAN);
    return PushInSlots(w, colors, depthBias, texture, uv);
}

float DrawList::RowAlong(const Vec3& p) const {
    float len2 = Vec3::Dot(rowStep_, rowStep_);
    // Position along the row in steps: with a step of 2 units, a point 5 units along gives 10 / 4
    // = 2.5, which is slot 2. A zero step puts everything in slot 0.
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
        // Called just for edges with ends on different sides of the border, so the divisor is not
        // zero.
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
        // What sticks out past either end joins the end slot: with three slots, -0.3 goes to 0 and
        // 3.2 goes to 2.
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
            // Walks the edges, keeping inside corners and adding one where an edge crosses the
            // border. Corners at 0.5, 0.5 and 1.5 in a row of two leave four corners in slot 0 and
            // three in slot 1, so three triangles are pushed.
            Polygon kept;
            for (int i = 0; i < poly.n; ++i) {
                const Corner& a = poly.c[i];
                const Corner& b = poly.c[(i + 1) % poly.n];
                if (inside(a)) kept.Add(a);
                if (inside(a) != inside(b)) kept.Add(lerp(a, b, border));
            }
            poly = kept;
        }
        // The piece is convex, so a fan from its first corner covers it; fewer than three corners
        // give nothing.
        for (int i = 1; i + 1 < poly.n; ++i) {
            const Corner* c = poly.c;
            const Vec3 pw[3] = {c[0].p, c[i].p, c[i + 1].p};
            const Color pc[3] = {c[0].c, c[i].c, c[i + 1].c};
            const Vec2 puv[3] = {c[0].uv, c[i].uv, c[i + 1].uv};
            // One piece failing at the near plane does not stop the others.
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
        // One corner nearer than the near plane drops the whole triangle; it is not clipped.
        if (!Project(w[i], t.v[i].position, d)) return false;
        depth += d;
        const Color& c = colors[i];
        t.v[i].color = {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
        // Texture v is given upwards but SDL counts it downwards.
        if (uv) t.v[i].tex_coord = {uv[i].x, 1 - uv[i].y};
    }
    t.queue = queue_;
    t.depth = depth / 3 + depthBias;
    // Outside a group its own depth stands in for the group's, so it sorts among the groups by
    // distance.
    t.groupDepth = std::isnan(groupDepth) ? t.depth : groupDepth;
    t.texture = texture;
    // A texture may bring its own transparency, so textured triangles do not count as opaque.
    t.opaque = !texture && t.v[0].color.a == 255 && t.v[1].color.a == 255 && t.v[2].color.a == 255;
    triangles_.push_back(t);
    return true;
}

void DrawList::AddBillboard(const Vec3& center, float size, const Color& color) {
    // Undoing the view rotation gives the camera's right and up axes in the world, so the quad
    // lies parallel to the screen.
    Quat toWorld = view_.toView.Inverse();
    Vec3 r = toWorld * Vec3{size * 0.5f, 0, 0};
    Vec3 u = toWorld * Vec3{0, size * 0.5f, 0};
    Vec3 a = center - r - u, b = center - r + u, c = center + r + u, d = center + r - u;
    const Color cs[3] = {color, color, color};
    AddTriangle({a, b, c}, cs, Cull::None);
    AddTriangle({a, c, d}, cs, Cull::None);
}

void DrawList::Record(size_t mark, Recording& out) const {
    // The mark must come from this list with no Clear in between. Whatever the recording held is
    // replaced.
    out.triangles_.assign(triangles_.begin() + static_cast<std::ptrdiff_t>(mark), triangles_.end());
}

void DrawList::Replay(const Recording& recording) {
    // Replayed triangles carry their own queue and depths, so the current queue and group have no
    // effect on them.
    triangles_.insert(triangles_.end(), recording.triangles_.begin(), recording.triangles_.end());
}

void DrawList::Draw() {
    // Small keys sort faster than the triangles; the index keeps the order
    // of equals as they were added.
    order_.resize(triangles_.size());
    for (size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle& t = triangles_[i];
        order_[i] = {t.queue, t.groupDepth, t.depth, static_cast<uint32_t>(i)};
    }
    std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Group before triangle: a group at depth 10 is drawn entirely before one at 8, even if
        // one of its triangles lies at 7.
        if (a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    size_t background = 0;
    // Counts the background triangles at the front of the order; with a lower queue in use the
    // count stays 0 and the backdrop is not used.
    while (background < order_.size() && order_[background].queue == Material::kQueueBackground)
        ++background;
    if (backdrop_ && background > 0)
        DrawBackdrop(background);
    else
        background = 0;
    DrawRange(background, order_.size());
}

void DrawList::DrawRange(size_t from, size_t to) {
    // Opaque untextured runs go without blending: the same pixels, and the
    // software renderer's blended triangle path costs about twice as much.
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &before);
    size_t i = from;
    while (i < to) {
        const Triangle& first = triangles_[order_[i].index];
        SDL_Texture* texture = first.texture;
        bool opaque = first.opaque;
        batch_.clear();
        for (; i < to; ++i) {
            const Triangle& t = triangles_[order_[i].index];
            // Just neighbours in the order are joined, so far to near survives: textures A, A, B,
            // A take three calls.
            if (t.texture != texture || t.opaque != opaque) break;
            batch_.insert(batch_.end(), std::begin(t.v), std::end(t.v));
        }
        draw::SetBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : before);
        draw::Geometry(renderer_, texture, batch_.data(), static_cast<int>(batch_.size()));
    }
    draw::SetBlendMode(renderer_, before);
}

void DrawList::DrawOnCleared(Backdrop& backdrop, SDL_Color color) {
    SDL_RendererInfo info{};
    // With another kind of renderer, or if the query fails, backdrop_ stays null and Draw takes
    // the plain path. The backdrop must live until Draw.
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    backdrop_ = &backdrop;
    cleared_ = color;
}

void DrawList::DrawBackdrop(size_t end) {
    Backdrop& b = *backdrop_;
    batch_.clear();
    for (size_t i = 0; i < end; ++i) {
        const Triangle& t = triangles_[order_[i].index];
        batch_.insert(batch_.end(), std::begin(t.v), std::end(t.v));
    }
    auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& c) {
        return a.position.x == c.position.x && a.position.y == c.position.y &&
               a.color.r == c.color.r && a.color.g == c.color.g && a.color.b == c.color.b &&
               a.color.a == c.color.a && a.tex_coord.x == c.tex_coord.x &&
               a.tex_coord.y == c.tex_coord.y;
    };
    const bool same = b.under_.r == cleared_.r && b.under_.g == cleared_.g &&
                      b.under_.b == cleared_.b && b.under_.a == cleared_.a &&
                      std::equal(batch_.begin(), batch_.end(), b.vertices_.begin(),
                                 b.vertices_.end(), sameVertex);
    if (same && b.pixels_ && !b.pixels_->empty()) {
        draw::Copy(renderer_, b.pixels_->sdl(), {0, 0, b.rect_.w, b.rect_.h}, b.rect_);
        return;
    }
    b.pixels_.reset();
    // A new set of vertices is stored and drawn in its first frame, drawn and read back in the
    // second, and copied from the third on.
    b.seenTwice_ = same;
    if (!same) {
        b.vertices_ = batch_;
        b.under_ = cleared_;
    }
    DrawRange(0, end);
    if (!b.seenTwice_) return;
    // Kept: the bounding box of every corner (whole pixels), on the screen.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const SDL_Vertex& v : b.vertices_) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    SDL_Rect rect{std::max(0, static_cast<int>(std::floor(x0))),
                  std::max(0, static_cast<int>(std::floor(y0))), 0, 0};
    // The extra 1 takes in the last pixel: corners at 10 and 20 give a width of 11. A box wholly
    // off the screen comes out zero or negative and is not kept.
    rect.w = std::min(w, static_cast<int>(std::ceil(x1)) + 1) - rect.x;
    rect.h = std::min(h, static_cast<int>(std::ceil(y1)) + 1) - rect.y;
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return;
    // The frame's held calls (the clear and the ground) must reach the screen first.
    if (DrawQueue* q = DrawQueue::For(renderer_)) q->RunHeld();
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) == 0) {
        b.pixels_ = Texture::FromSurface(renderer_, shot);
        // The copy replaces what is there. The box also holds cleared pixels around the triangles,
        // which is why the clear colour is part of the match above.
        if (b.pixels_) SDL_SetTextureBlendMode(b.pixels_->sdl(), SDL_BLENDMODE_NONE);
        b.rect_ = rect;
    }
    SDL_FreeSurface(shot);
}

}  // namespace eng
