#pragma once
// A plain drawn piece of the board (wall, floor cover, ground, crate, kind
// mark): a block, a flat square or a catalogue shape in one colour. Its look
// is set on its template; the board scene may swap the mesh (stretched walls).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class ComponentFields;
}

// A piece's look, for pieces made in code when no template is loaded.
struct PieceLook {
    int shape = 0;
    eng::Vec3 size{1, 0.2f, 1};
    eng::Vec3 center{0, 0.1f, 0};
    float inset = 0.02f;
    eng::Color color = eng::Color::White();
    eng::Color color2 = eng::Color::White();
    std::string shader = "Lit";
    float gloss = 0;
    float border = 0;
};

class BoardPiece : public eng::Component {
  public:
    const char* TypeName() const override { return "BoardPiece"; }
    static void Describe(eng::ComponentFields& f);

    int shape = 0;               // a box shape id, 0 for a block
    eng::Vec3 size{1, 0.2f, 1};  // block size; y 0 makes a flat square
    eng::Vec3 center{0, 0.1f, 0};
    float inset = 0.02f;  // shapes: gap to the cell's edge
    eng::Color color = eng::Color::White();
    eng::Color color2 = eng::Color::White();  // the ground's second checker colour
    std::string shader = "Lit";
    float gloss = 0;   // the highlight's strength ("_Gloss")
    float border = 0;  // the ground: checker cells past its edges ("_Border")

    // The piece of a template alias; without one, a piece with the fallback's look.
    static BoardPiece* Create(const std::string& alias, eng::Transform* parent,
                              const PieceLook& fallback);
    eng::MeshRenderer* Renderer();
    // Makes the mesh and material again from the fields (after setting them in code).
    void Rebuild();

  protected:
    void Awake() override { Renderer(); }

  private:
    eng::MeshRenderer* renderer_ = nullptr;
};
