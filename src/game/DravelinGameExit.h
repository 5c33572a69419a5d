#pragma once
// The drawn door: its coloured edge, arrow, opening and per-cell leave
// effects, its star, the looks of its kind and barriers, and the leaving
// animation of the boxes that go through it.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/model/BoardExit.h"

class DravelinBox;
class DravelinGameScene;
class DravelinMatRes;
class ExitPropView;
namespace eng {
class ComponentFields;
class ParticleSystem;
}  // namespace eng

class DravelinGameExit : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinGameExit"; }
    static void Describe(eng::ComponentFields&) {}
    void Init(BoardExit& model, DravelinGameScene& scene, DravelinMatRes& res);
    BoardExit* Model() const { return model_; }
    DravelinGameScene& Scene() const { return *scene_; }
    DravelinMatRes& Res() const { return *res_; }
    eng::MeshRenderer* EdgeRenderer() const { return edge_; }
    eng::MeshRenderer* ArrowRenderer() const { return arrow_; }
    // The door's moving model: kinds hang their looks under it.
    eng::Transform* ExitModel() const { return exitModel_; }
    // The middle of the band in world space, and a point `along` cells from its first cell.
    eng::Vec3 BandPoint(float along) const;

    // Starts the leaving animation as a routine on the door; `callback` runs
    // when the box is gone.
    void BoxExit(DravelinBox* box, std::function<void()> callback);
    eng::Routine AsyncExit(DravelinBox* box, std::function<void()> callback);
    bool IsOpening() const { return !boxes_.empty(); }
    bool ClipShown() const;
    // Redraws the kind looks and colours from the model.
    void Refresh();
    // The door's own look takes `color` now (edge, arrow, leave effects).
    void ChangeColor(GameColor color);

    // Looks of moving kinds travel from door to door.
    ExitPropView* TakePropView(const IExitProp& prop);
    void AdoptPropView(ExitPropView* view);
    ExitPropView* PropView(const IExitProp& prop) const;

  private:
    void CreatePropView(IExitProp& prop);
    static ExitPropView* AddPropView(eng::GameObject& look, LevelExitProp kind);
    void ShowColor(GameColor color);
    eng::MaterialPtr GateMaterial(const eng::MaterialPtr& look);
    void PlayCellEffects(const BoardBox& box, eng::Vec3 at);

    BoardExit* model_ = nullptr;
    DravelinGameScene* scene_ = nullptr;
    DravelinMatRes* res_ = nullptr;
    eng::MeshRenderer* edge_ = nullptr;
    eng::MeshRenderer* arrow_ = nullptr;
    eng::MeshRenderer* sill_ = nullptr;
    eng::Transform* exitModel_ = nullptr;
    eng::GameObject* exitClip_ = nullptr;
    eng::GameObject* star_ = nullptr;
    std::vector<eng::ParticleSystem*> fxs_;
    std::vector<ExitPropView*> propViews_;
    std::vector<DravelinBox*> boxes_;
    GameColor shown_ = GameColor::NONE;
    std::map<const eng::Material*, eng::MaterialPtr> gateMats_;
};
