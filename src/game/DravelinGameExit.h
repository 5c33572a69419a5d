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

class DravelinGameExit : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinGameExit"; }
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
    eng::GameObject* star_ = nullptr;
    eng::GameObject* shutter_ = nullptr;
    eng::GameObject* chain_ = nullptr;
    std::vector<DravelinBox*> boxes_;
};
