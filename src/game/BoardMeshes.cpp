#include "game/BoardMeshes.h"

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

eng::MeshPtr BoxShape(int shapeId, float height, float inset) {
    // Bodies, crates and kind covers share shapes at different heights and insets.
    static std::map<std::tuple<int, float, float>, eng::MeshPtr> cache;
    auto& slot = cache[{shapeId, height, inset}];
    if (slot) return slot;
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Box" + std::to_string(shapeId);
    const ::BoxShape* shape = ShapeCatalog::Get().Find(shapeId);
    if (!shape) return slot = mesh;
    float side = 1 - 2 * inset;
    for (const BoxOffset& c : shape->cells) {
        eng::Vec3 centre{static_cast<float>(c.pos.x), height * 0.5f, static_cast<float>(c.pos.y)};
        Append(*mesh, *eng::Mesh::Box({side, height, side}, centre));
        // Bridge to the neighbour on the right and above, so the shape reads as one piece.
        for (const BoxOffset& o : shape->cells) {
            Vec2i d = o.pos - c.pos;
            if (d == Vec2i{1, 0})
                Append(*mesh, *eng::Mesh::Box({2 * inset + 0.02f, height, side},
                                              centre + eng::Vec3{0.5f, 0, 0}));
            if (d == Vec2i{0, 1})
                Append(*mesh, *eng::Mesh::Box({side, height, 2 * inset + 0.02f},
                                              centre + eng::Vec3{0, 0, 0.5f}));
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
