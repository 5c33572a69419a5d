#include "game/BoardMeshes.h"

#include <algorithm>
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

// One cell of a shape: straight sides up to a slanted rim, so the light
// catches a bevel between the bright top and the darker sides. Sides that
// touch a neighbouring cell run to the cell's edge and stay open, so the
// cells join into one piece without a seam.
void AddCell(eng::Mesh& into, eng::Vec3 c, float height, float inset, const bool (&joined)[4]) {
    const float half = 0.5f - inset, bevel = std::min(0.15f, height * 0.3f);
    // Outer extent and top-face extent per side: -x, +x, -z, +z.
    float out[4], top[4];
    for (int s = 0; s < 4; ++s) {
        float sign = s % 2 ? 1.f : -1.f;
        out[s] = sign * (joined[s] ? 0.5f : half);
        top[s] = out[s] - sign * (joined[s] ? 0 : bevel);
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
        if (joined[sideOf[e]]) continue;
        int f = (e + 1) % 4;
        eng::Vec3 low0 = rim[e], low1 = rim[f];
        low0.y = low1.y = y0;
        AddQuad(into, {low1, low0, rim[e], rim[f]});
        AddQuad(into, {rim[f], rim[e], lid[e], lid[f]});
    }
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
        AddCell(*mesh, centre, height, inset, joined);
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
    auto mesh = eng::Mesh::Box({1, height, thickness}, {0.5f, height * 0.5f, 0});
    return mesh;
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
