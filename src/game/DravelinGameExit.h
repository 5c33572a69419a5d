#pragma once
// The drawn door: its coloured edge, arrow, opening and kind marks, and the
// leaving animation of the boxes that go through it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/model/BoardExit.h"

class DravelinBox;
class DravelinGameScene;
class DravelinMatRes;
namespace eng {
class ComponentFields;
}

// The look of a door kind ("ExitProp{n}"): shown while its kind says so
// (a star always, a shutter while shut, a chain while locked, ice while iced).
class ExitPropView : public eng::Component {
  public:
    const char* TypeName() const override { return "ExitPropView"; }
    static void Describe(eng::ComponentFields& f);
    bool stretch = false;  // scaled to the door's width, else stood at its middle
    void Place(int width);
    void Refresh(const IExitProp& prop);
};

class DravelinGameExit : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinGameExit"; }
    static void Describe(eng::ComponentFields&) {}
    void Init(BoardExit& model, DravelinGameScene& scene, DravelinMatRes& res);
    BoardExit* Model() const { return model_; }
    eng::MeshRenderer* EdgeRenderer() const { return edge_; }

    // Starts the leaving animation as a routine on the door; `callback` runs
    // when the box is gone.
    void BoxExit(DravelinBox* box, std::function<void()> callback);
    eng::Routine AsyncExit(DravelinBox* box, std::function<void()> callback);
    bool IsOpening() const { return !boxes_.empty(); }
    // Redraws the kind marks and colours from the model.
    void Refresh();

  private:
    BoardExit* model_ = nullptr;
    DravelinMatRes* res_ = nullptr;
    eng::MeshRenderer* edge_ = nullptr;
    eng::MeshRenderer* arrow_ = nullptr;
    eng::Transform* exitModel_ = nullptr;
    ExitPropView* propView_ = nullptr;
    std::vector<DravelinBox*> boxes_;
};
