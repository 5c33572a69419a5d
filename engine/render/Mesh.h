#pragma once
// Triangles with per-vertex normals, texture coordinates and, optionally,
// colours that tint the material's (a baked shade or a soft edge). A triangle
// (a, b, c) faces the way of cross(b - a, c - a). Meshes are shared between
// renderers; rewriting the vertices recomputes the bounds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace eng {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
  public:
    Mesh();

    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    // Empty, or one colour per vertex multiplied into the material's.
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    // The normals of the vertices that share a position, summed, so a
    // hard-edged mesh grows evenly when pushed out along them (outlines).
    const std::vector<Vec3>& OutlineNormals() const;

    // Changes with every change of the mesh (a copy keeps its source's until
    // it changes): equal stamps mean the same triangles.
    uint64_t stamp() const { return stamp_; }

    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUV(std::vector<Vec2> uv);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<uint32_t> triangles);
    void RecalculateBounds();
    // Smooth normals from the faces around each vertex.
    void RecalculateNormals();
    // A copy that can be rewritten without touching this one.
    MeshPtr Clone() const { return std::make_shared<Mesh>(*this); }

    // A box of `size` centred on `center`, each face with its own vertices.
    static MeshPtr Box(const Vec3& size = Vec3::One(), const Vec3& center = {});
    // A flat square in the xz plane facing up, centred on the origin.
    static MeshPtr Plane(float width = 1, float depth = 1);
    // {"vertices": [[x,y,z]...], "triangles": [...], "normals"?, "uv"?}; null
    // and one error line when the text is not such a mesh.
    static MeshPtr FromJson(const std::string& text, const std::string& name = "");

  private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t stamp_;
    mutable std::vector<Vec3> outlineNormals_;  // made on first use
};

}  // namespace eng
