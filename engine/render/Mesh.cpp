/*
 * Holds triangle data as parallel arrays and makes boxes, planes and meshes read from JSON. The
 * setters take arrays as given, without comparing lengths or checking indices, and each change
 * takes a new stamp from one process-wide count; a change of vertices or normals also drops the
 * cached outline normals. The builders set positions and triangles before normals are worked out
 * from them.
 */
#include "engine/render/Mesh.h"

#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/core/Log.h"

namespace eng {

namespace {
uint64_t NextStamp() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

Mesh::Mesh() : stamp_(NextStamp()) {}

// The new stamp comes from RecalculateBounds. Normals, texture coordinates, colours and triangles
// stay as they were, so a change in the vertex count means setting those too.
void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    outlineNormals_.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    outlineNormals_.clear();
    stamp_ = NextStamp();
}

void Mesh::SetUV(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    stamp_ = NextStamp();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    stamp_ = NextStamp();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    triangles_ = std::move(triangles);
    stamp_ = NextStamp();
}

const std::vector<Vec3>& Mesh::OutlineNormals() const {
    if (!outlineNormals_.empty() || normals_.size() != vertices_.size()) return outlineNormals_;
    // Keyed by exact coordinates: vertices merge only when x, y and z are equal, not merely close.
    std::map<std::tuple<float, float, float>, Vec3> sums;
    for (size_t i = 0; i < vertices_.size(); ++i)
        sums[{vertices_[i].x, vertices_[i].y, vertices_[i].z}] += normals_[i];
    outlineNormals_.reserve(vertices_.size());
    // Left as sums: a box corner moves by one along each of its three faces'
    // normals, so every face moves out by exactly one.
    for (const Vec3& v : vertices_) outlineNormals_.push_back(sums[{v.x, v.y, v.z}]);
    return outlineNormals_;
}

void Mesh::RecalculateBounds() {
    stamp_ = NextStamp();
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex rather than the origin, which would otherwise be inside the bounds
    // of a mesh lying far from it.
    bounds_ = {vertices_.front(), vertices_.front()};
    for (const Vec3& v : vertices_) bounds_.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
    stamp_ = NextStamp();
    outlineNormals_.clear();
    normals_.assign(vertices_.size(), Vec3{});
    // The `i + 2` test leaves out an incomplete last triangle: seven indices give two triangles.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Unnormalised: larger faces weigh more.
        Vec3 n = Vec3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vec3& n : normals_) n = n.Normalized();
}

MeshPtr Mesh::Box(const Vec3& size, const Vec3& center) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    const Vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes u, v with cross(u, v) = normal.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    std::vector<Vec3> verts, normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> tris;
    // Four vertices a face, 24 in all, none shared, so that each corner keeps the flat normal of
    // its face.
    for (const Face& f : faces) {
        auto base = static_cast<uint32_t>(verts.size());
        const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners) {
            // A corner of the cube from -1 to 1, then stretched by half the size: with size (2, 4,
            // 6) the top face's first corner (-1, 1, -1) lands at (-1, 2, -3) from the centre.
            Vec3 p = f.n + f.u * c.x + f.v * c.y;
            verts.push_back(center + Vec3::Scale(p, h));
            normals.push_back(f.n);
            uv.push_back({(c.x + 1) * 0.5f, (c.y + 1) * 0.5f});
        }
        // cross(u, v) = n, so (0, 1, 2) turns from u to v: it faces n.
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->SetVertices(std::move(verts));
    m->SetNormals(std::move(normals));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(tris));
    return m;
}

MeshPtr Mesh::Plane(float width, float depth) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    float w = width * 0.5f, d = depth * 0.5f;
    m->SetVertices({{-w, 0, -d}, {-w, 0, d}, {w, 0, d}, {w, 0, -d}});
    m->SetNormals({Vec3::Up(), Vec3::Up(), Vec3::Up(), Vec3::Up()});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

MeshPtr Mesh::FromJson(const std::string& text, const std::string& name) {
    using nlohmann::json;
    // With exceptions off, broken text parses to a discarded value, which is not an object and so
    // fails the first check.
    json j = json::parse(text, nullptr, false);
    auto fail = [&](const char* why) {
        Log::Error("===>mesh " + name + ": " + why);
        return MeshPtr{};
    };
    if (!j.is_object() || !j.contains("vertices") || !j.contains("triangles"))
        return fail("needs vertices and triangles");
    auto readVec3s = [](const json& a, std::vector<Vec3>& out) {
        if (!a.is_array()) return false;
        for (const json& v : a) {
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
                !v[2].is_number())
                return false;
            out.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        }
        return true;
    };
    auto m = std::make_shared<Mesh>();
    m->name = name;
    std::vector<Vec3> verts, normals;
    if (!readVec3s(j["vertices"], verts)) return fail("bad vertices");
    std::vector<uint32_t> tris;
    if (!j["triangles"].is_array() || j["triangles"].size() % 3 != 0) return fail("bad triangles");
    for (const json& i : j["triangles"]) {
        if (!i.is_number_unsigned() || i.get<uint32_t>() >= verts.size())
            return fail("triangle index out of range");
        tris.push_back(i.get<uint32_t>());
    }
    std::vector<Vec2> uv;
    // The count is not compared with the vertices here; DrawSurface leaves the texture off when
    // they differ.
    if (j.contains("uv")) {
        for (const json& v : j["uv"]) {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                return fail("bad uv");
            uv.push_back({v[0].get<float>(), v[1].get<float>()});
        }
    }
    m->SetVertices(std::move(verts));
    m->SetTriangles(std::move(tris));
    m->SetUV(std::move(uv));
    // Unlike the other parts, bad or missing normals are no error: they are worked out from the
    // triangles, which must be set by now. The count is compared with the mesh's own vertices
    // because `verts` was moved from.
    if (j.contains("normals") && readVec3s(j["normals"], normals) &&
        normals.size() == m->vertices().size())
        m->SetNormals(std::move(normals));
    else
        m->RecalculateNormals();
    return m;
}

}  // namespace eng
