#include "game/BoardMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "game/model/ShapeCatalog.h"

namespace BoardMeshes {

void Append(eng::Mesh& into, const eng::Mesh& part) {
    std::vector<eng::Vec3> v = into.vertices(), n = into.normals();
    std::vector<eng::Vec2> uv = into.uv();
    std::vector<uint32_t> t = into.triangles();
    uint32_t base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), part.vertices().begin(), part.vertices().end());
    n.insert(n.end(), part.normals().begin(), part.normals().end());
    uv.insert(uv.end(), part.uv().begin(), part.uv().end());
    for (uint32_t i : part.triangles()) t.push_back(base + i);
    // Colours only when either side has them; the other side's are white.
    if (!into.colors().empty() || !part.colors().empty()) {
        std::vector<eng::Color> c = into.colors();
        c.resize(base, eng::Color::White());
        c.insert(c.end(), part.colors().begin(), part.colors().end());
        c.resize(base + part.vertices().size(), eng::Color::White());
        into.SetColors(std::move(c));
    }
    into.SetVertices(std::move(v));
    into.SetNormals(std::move(n));
    into.SetUV(std::move(uv));
    into.SetTriangles(std::move(t));
}

namespace {

// One flat face from four corners, wound so it faces its own normal.
void AddQuad(eng::Mesh& into, const eng::Vec3 (&p)[4]) {
    eng::Vec3 n = eng::Vec3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
    auto quad = std::make_shared<eng::Mesh>();
    quad->SetVertices({p[0], p[1], p[2], p[3]});
    quad->SetNormals({n, n, n, n});
    quad->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    Append(into, *quad);
}

// The same, turned round when its corners run the other way to `facing`.
void AddQuadFacing(eng::Mesh& into, const eng::Vec3 (&p)[4], eng::Vec3 facing) {
    eng::Vec3 n = eng::Vec3::Cross(p[1] - p[0], p[2] - p[0]);
    if (eng::Vec3::Dot(n, facing) >= 0) return AddQuad(into, p);
    AddQuad(into, {p[3], p[2], p[1], p[0]});
}

float Bevel(float height) {
    return std::min(0.15f, height * 0.3f);
}

// A block over one cell: straight sides up to a slanted rim, so the light
// catches a bevel between the bright top and the darker sides. `out` is how
// far each side (-x, +x, -z, +z) reaches from the centre; an `open` side gets
// no face and its top runs to its edge, so blocks laid side by side join
// into one piece without a seam.
void AddBlock(eng::Mesh& into, eng::Vec3 c, float height, const float (&reach)[4],
              const bool (&open)[4]) {
    const float bevel = Bevel(height);
    float out[4], top[4];
    for (int s = 0; s < 4; ++s) {
        float sign = s % 2 ? 1.f : -1.f;
        out[s] = sign * reach[s];
        top[s] = out[s] - sign * (open[s] ? 0 : bevel);
    }
    const float y0 = c.y - height * 0.5f, y1 = c.y + height * 0.5f, yr = y1 - bevel;
    auto at = [&](float x, float y, float z) { return eng::Vec3{c.x + x, y, c.z + z}; };
    AddQuad(into, {at(top[0], y1, top[2]), at(top[0], y1, top[3]), at(top[1], y1, top[3]),
                   at(top[1], y1, top[2])});
    // Corners of the outline and of the top, going round the cell.
    const eng::Vec3 rim[4] = {at(out[0], yr, out[2]), at(out[1], yr, out[2]),
                              at(out[1], yr, out[3]), at(out[0], yr, out[3])};
    const eng::Vec3 lid[4] = {at(top[0], y1, top[2]), at(top[1], y1, top[2]),
                              at(top[1], y1, top[3]), at(top[0], y1, top[3])};
    // The side each edge of the outline lies on: -z, +x, +z, -x.
    const int sideOf[4] = {2, 1, 3, 0};
    for (int e = 0; e < 4; ++e) {
        if (open[sideOf[e]]) continue;
        int f = (e + 1) % 4;
        eng::Vec3 low0 = rim[e], low1 = rim[f];
        low0.y = low1.y = y0;
        AddQuad(into, {low1, low0, rim[e], rim[f]});
        AddQuad(into, {rim[f], rim[e], lid[e], lid[f]});
    }
}

// The rim's cross-section, across (u) and up (y), from the inner foot over
// the bevelled top to the outer foot; the same both ways round, so one piece
// serves the walls on opposite sides.
std::vector<eng::Vec2> RimSection(float thickness, float height) {
    const float t = thickness * 0.5f, b = std::min(Bevel(height), t * 0.5f);
    return {{-t, 0}, {-t, height - b}, {-t + b, height}, {t - b, height}, {t, height - b}, {t, 0}};
}

// Sweeps `section` along `path` (x, z points), mitred at the bends; the
// section's u runs to the left of the way the path goes. The ends stay open.
void Sweep(eng::Mesh& into, const std::vector<eng::Vec2>& path,
           const std::vector<eng::Vec2>& section) {
    const size_t n = path.size();
    auto acrossOf = [&](size_t a, size_t b) {
        eng::Vec2 d = path[b] - path[a];
        float l = std::sqrt(d.x * d.x + d.y * d.y);
        return eng::Vec3{-d.y / l, 0, d.x / l};
    };
    std::vector<eng::Vec3> miter(n);
    for (size_t i = 0; i < n; ++i) {
        eng::Vec3 before = acrossOf(i ? i - 1 : 0, i ? i : 1);
        eng::Vec3 after = acrossOf(i + 1 < n ? i : n - 2, i + 1 < n ? i + 1 : n - 1);
        eng::Vec3 m = (before + after).Normalized();
        miter[i] = m * (1.0f / eng::Vec3::Dot(m, before));
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        eng::Vec3 across = acrossOf(i, i + 1);
        for (size_t k = 0; k + 1 < section.size(); ++k) {
            auto at = [&](size_t pi, size_t si) {
                return eng::Vec3{path[pi].x, section[si].y, path[pi].y} + miter[pi] * section[si].x;
            };
            eng::Vec2 d = section[k + 1] - section[k];
            eng::Vec3 facing = across * -d.y + eng::Vec3::Up() * d.x;
            AddQuadFacing(into, {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1)}, facing);
        }
    }
}

void AddBlockCell(eng::Mesh& into, eng::Vec3 c, float height, float inset,
                  const bool (&joined)[4]) {
    float reach[4];
    for (int s = 0; s < 4; ++s) reach[s] = joined[s] ? 0.5f : 0.5f - inset;
    AddBlock(into, c, height, reach, joined);
}

}  // namespace

eng::MeshPtr BoxShape(int shapeId, float height, float inset) {
    // Bodies, crates and kind covers share shapes at different heights and insets.
    static std::map<std::tuple<int, float, float>, eng::MeshPtr> cache;
    auto& slot = cache[{shapeId, height, inset}];
    if (slot) return slot;
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Box" + std::to_string(shapeId);
    const ::BoxShape* shape = ShapeCatalog::Get().Find(shapeId);
    if (!shape) return slot = mesh;
    auto has = [&](Vec2i at) {
        for (const BoxOffset& o : shape->cells)
            if (o.pos == at) return true;
        return false;
    };
    for (const BoxOffset& c : shape->cells) {
        const bool joined[4] = {has(c.pos + Vec2i{-1, 0}), has(c.pos + Vec2i{1, 0}),
                                has(c.pos + Vec2i{0, -1}), has(c.pos + Vec2i{0, 1})};
        eng::Vec3 centre{static_cast<float>(c.pos.x), height * 0.5f, static_cast<float>(c.pos.y)};
        AddBlockCell(*mesh, centre, height, inset, joined);
        // An inner corner (two joined sides, no cell between them) gets a post
        // so the joined sides leave no slit there.
        for (int sx = 0; sx < 2; ++sx)
            for (int sz = 2; sz < 4; ++sz) {
                int dx = sx ? 1 : -1, dz = sz == 3 ? 1 : -1;
                if (!joined[sx] || !joined[sz] || has(c.pos + Vec2i{dx, dz})) continue;
                float at = 0.5f - inset * 0.5f;
                Append(*mesh, *eng::Mesh::Box({inset, height, inset},
                                              centre + eng::Vec3{dx * at, 0, dz * at}));
            }
    }
    mesh->RecalculateBounds();
    return slot = mesh;
}

eng::MeshPtr EdgePiece(float thickness, float height) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Edge";
    Sweep(*mesh, {{0, 0}, {1, 0}}, RimSection(thickness, height));
    mesh->RecalculateBounds();
    return mesh;
}

eng::MeshPtr CornerPiece(float height) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Corner";
    // Along the middle of the frame's outer half: in from the bottom wall's
    // end, round the corner, out to the left wall's end.
    Sweep(*mesh, {{0, -0.75f}, {-0.75f, -0.75f}, {-0.75f, 0}}, RimSection(0.5f, height));
    mesh->RecalculateBounds();
    return mesh;
}

eng::MeshPtr CoverPiece(float height, const bool (&faced)[4], const bool (&toFrame)[4]) {
    static std::map<std::tuple<float, int>, eng::MeshPtr> cache;
    int key = 0;
    for (int s = 0; s < 4; ++s) {
        if (faced[s]) key |= 1 << s;
        if (toFrame[s]) key |= 16 << s;
    }
    auto& slot = cache[{height, key}];
    if (slot) return slot;
    // Over the floor's rim strip the block keeps its faces; over the wall it
    // is only a lid, half across the wall's top, so no face of it stands
    // in front of a wall or gate beside it.
    float reach[4];
    bool open[4];
    for (int s = 0; s < 4; ++s) {
        reach[s] = toFrame[s] ? 1.0f : 0.5f;
        open[s] = !faced[s];
    }
    slot = std::make_shared<eng::Mesh>();
    slot->name = "Cover";
    AddBlock(*slot, {0, height * 0.5f, 0}, height, reach, open);
    for (int s = 0; s < 4; ++s) {
        if (!toFrame[s]) continue;
        float sign = s % 2 ? 1.f : -1.f;
        bool alongX = s < 2;     // the lid runs out along x for the -x and +x sides
        int a = alongX ? 2 : 0;  // the sides across it
        float near = sign * 0.9f, far = sign * 1.25f;  // over the block's edge: no crack
        float lo = -(toFrame[a] ? 1.25f : 0.5f), hi = toFrame[a + 1] ? 1.25f : 0.5f;
        auto p = [&](float out, float across) {
            return alongX ? eng::Vec3{out, height, across} : eng::Vec3{across, height, out};
        };
        AddQuadFacing(*slot, {p(near, lo), p(far, lo), p(far, hi), p(near, hi)}, eng::Vec3::Up());
    }
    slot->RecalculateBounds();
    return slot;
}

eng::MeshPtr Chevron(float y, float ahead) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Chevron";
    // Two arms 0.1 thick meeting at the tip, 0.4 across and 0.26 deep.
    const float tip = ahead + 0.13f, back = ahead - 0.03f, d = 0.1f, half = 0.2f;
    auto p = [&](float x, float z) { return eng::Vec3{x, y, z}; };
    AddQuadFacing(*mesh, {p(0, tip), p(-half, back), p(-half, back - d), p(0, tip - d)},
                  eng::Vec3::Up());
    AddQuadFacing(*mesh, {p(0, tip), p(0, tip - d), p(half, back - d), p(half, back)},
                  eng::Vec3::Up());
    mesh->RecalculateBounds();
    return mesh;
}

eng::MeshPtr Opening(float height) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Opening";
    const float y = 0.006f, z0 = 0, z1 = 0.75f;
    AddQuadFacing(*mesh, {{0, y, z0}, {0, y, z1}, {1, y, z1}, {1, y, z0}}, eng::Vec3::Up());
    AddQuadFacing(*mesh, {{0, 0, z0}, {0, height, z0}, {0, height, z1}, {0, 0, z1}},
                  eng::Vec3::Right());
    AddQuadFacing(*mesh, {{1, 0, z0}, {1, 0, z1}, {1, height, z1}, {1, height, z0}},
                  -eng::Vec3::Right());
    mesh->RecalculateBounds();
    return mesh;
}

eng::MeshPtr ShadowShape(int shapeId, float spread) {
    static std::map<std::tuple<int, float>, eng::MeshPtr> cache;
    auto& slot = cache[{shapeId, spread}];
    if (slot) return slot;
    slot = std::make_shared<eng::Mesh>();
    slot->name = "Shadow" + std::to_string(shapeId);
    const ::BoxShape* shape = ShapeCatalog::Get().Find(shapeId);
    if (!shape) return slot;
    auto has = [&](Vec2i at) {
        for (const BoxOffset& o : shape->cells)
            if (o.pos == at) return true;
        return false;
    };
    // A flat band on the floor round the footprint's front and sides: it
    // starts under the body's edge and reaches `spread` past the cell. The
    // back (+z) is left out, hidden behind the box from the board camera.
    const float h = 0.4f, e = 0.5f + spread;
    auto flat = [&](float x0, float z0, float x1, float z1) {
        const eng::Vec3 p[4] = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}};
        AddQuadFacing(*slot, p, eng::Vec3::Up());
    };
    for (const BoxOffset& c : shape->cells) {
        float cx = static_cast<float>(c.pos.x), cz = static_cast<float>(c.pos.y);
        bool l = has(c.pos + Vec2i{-1, 0}), r = has(c.pos + Vec2i{1, 0});
        bool d = has(c.pos + Vec2i{0, -1}), u = has(c.pos + Vec2i{0, 1});
        // Along a joined side a band runs to the cell's edge, meeting the
        // neighbour's; free corners in front are filled.
        float x0 = cx - (l ? 0.5f : h), x1 = cx + (r ? 0.5f : h);
        float z0 = cz - (d ? 0.5f : e), z1 = cz + (u ? 0.5f : h);
        if (!l) flat(cx - e, z0, cx - h, z1);
        if (!r) flat(cx + h, z0, cx + e, z1);
        if (!d) flat(x0, cz - e, x1, cz - h);
    }
    slot->RecalculateBounds();
    return slot;
}

eng::MeshPtr Stretch(const eng::Mesh& source, int width) {
    eng::MeshPtr m = source.Clone();
    std::vector<eng::Vec3> v = m->vertices();
    for (eng::Vec3& p : v)
        if (p.x > 0.5f) p.x += static_cast<float>(width - 1);
    m->SetVertices(std::move(v));
    return m;
}

}  // namespace BoardMeshes
