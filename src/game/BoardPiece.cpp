/*
 * Draws one plain piece from its fields: Rebuild turns them into a mesh and a material, and
 * Renderer holds the component that shows both. Awake goes through Renderer, so a piece is drawn
 * with whatever its fields hold then. Code that changes a field later has to call Rebuild, as
 * Create does after copying the fallback look.
 */
#include "game/BoardPiece.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/BoardMeshes.h"
#include "game/GameRes.h"

void BoardPiece::Describe(eng::ComponentFields& f) {
    f.Add("shape", &BoardPiece::shape);
    f.Add("size", &BoardPiece::size);
    f.Add("center", &BoardPiece::center);
    f.Add("inset", &BoardPiece::inset);
    f.Add("color", &BoardPiece::color);
    f.Add("color2", &BoardPiece::color2);
    f.Add("shader", &BoardPiece::shader);
    f.Add("gloss", &BoardPiece::gloss);
    f.Add("border", &BoardPiece::border);
}

eng::MeshRenderer* BoardPiece::Renderer() {
    // renderer_ is set before Rebuild runs, because Rebuild calls Renderer again and would
    // otherwise never stop adding renderers.
    if (!renderer_) {
        renderer_ = gameObject()->AddComponent<eng::MeshRenderer>();
        Rebuild();
    }
    return renderer_;
}

void BoardPiece::Rebuild() {
    // A shape above 0 uses only size.y, as its height, along with inset; center matters for blocks
    // alone. A negative shape is drawn as a block or square until a real id is set.
    eng::MeshPtr mesh = shape > 0     ? BoardMeshes::BoxShape(shape, size.y, inset)
                        : size.y <= 0 ? eng::Mesh::Plane(size.x, size.z)
                                      : eng::Mesh::Box(size, center);
    auto mat = std::make_shared<eng::Material>(shader, color);
    mat->SetColor(eng::Material::kColor2, color2);
    if (gloss > 0) mat->SetFloat(eng::Material::kGloss, gloss);
    if (border > 0) mat->SetFloat(eng::Material::kBorder, border);
    Renderer()->SetMesh(std::move(mesh));
    renderer_->SetSharedMaterial(std::move(mat));
}

BoardPiece* BoardPiece::Create(const std::string& alias, eng::Transform* parent,
                               const PieceLook& fallback) {
    eng::GameObject* go = GameRes::Create(alias, parent);
    // A template that brings its own BoardPiece keeps its look and the fallback is ignored.
    if (BoardPiece* p = go->GetComponent<BoardPiece>()) return p;
    BoardPiece* p = go->AddComponent<BoardPiece>();
    p->shape = fallback.shape;
    p->size = fallback.size;
    p->center = fallback.center;
    p->inset = fallback.inset;
    p->color = fallback.color;
    p->color2 = fallback.color2;
    p->shader = fallback.shader;
    p->gloss = fallback.gloss;
    p->border = fallback.border;
    p->Rebuild();
    return p;
}
