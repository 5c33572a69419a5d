#pragma once
// Draws a mesh once per material in its list, in list order: a second
// material (the selection outline, a back layer) draws the same mesh again.
#include <vector>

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
    MeshPtr mesh_;
    std::vector<MaterialPtr> materials_;
    MaterialPtr own_;  // the copy material() handed out
};

}  // namespace eng
