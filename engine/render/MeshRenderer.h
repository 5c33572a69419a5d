#pragma once
// Draws a mesh once per material in its list, in list order: a second
// material (the selection outline, a back layer) draws the same mesh again.
// While nothing it is drawn from changes (its place, mesh, materials, the
// camera and the light), a frame adds the triangles of the last one again.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Drawable {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    const char* TypeName() const override { return "MeshRenderer"; }

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

    // The shared materials, in draw order.
    const std::vector<MaterialPtr>& materials() const { return materials_; }
    void SetMaterials(std::vector<MaterialPtr> materials);
    // The first material; setting it replaces only the first.
    MaterialPtr sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr m);
    // The first material as this renderer's own copy, made on first use, so
    // changing it changes no other renderer.
    MaterialPtr material();
    void AddMaterial(MaterialPtr m) { materials_.push_back(std::move(m)); }
    // A long straight piece (a wall, a gate) sorts as a row of one-unit
    // slices along its longer side, so what stands beside one end orders
    // against that end rather than against the piece's far-off middle.
    bool sortInSlices = false;

    void Draw(DrawList& list) const override;

  private:
    // What the kept triangles were made from.
    struct Source {
        const Material* material;
        uint64_t stamp;
        int queue;
        const void* texture;
        bool operator==(const Source&) const = default;
    };
    bool SameAsDrawn(const DrawList& list, const Mat4& world, const Quat& rotation) const;
    void Remember(const DrawList& list, const Mat4& world, const Quat& rotation) const;

    MeshPtr mesh_;
    std::vector<MaterialPtr> materials_;
    MaterialPtr own_;  // the copy material() handed out

    mutable bool drawnValid_ = false;
    mutable DrawList::View drawnView_{};
    mutable Mat4 drawnWorld_;
    mutable Quat drawnRotation_;
    mutable const Mesh* drawnMesh_ = nullptr;
    mutable uint64_t drawnMeshStamp_ = 0;
    mutable uint64_t drawnGlobals_ = 0;
    mutable bool drawnSlices_ = false;
    mutable std::vector<Source> drawnSources_;
    mutable DrawList::Recording drawn_;
};

}  // namespace eng
