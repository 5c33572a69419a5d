#pragma once
// The drawn box: a body mesh of its shape in its colour, following the board
// model's box. Rules stay in BoardBox; this only shows them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/model/BoardBox.h"

class BoxPropView;
class DravelinMatRes;
namespace eng {
class ComponentFields;
}

class DravelinBox : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinBox"; }
    static void Describe(eng::ComponentFields& f);
    float bodyHeight = 0.55f;  // set on the template
    float bodyInset = 0.06f;
    void Init(BoardBox& model, DravelinMatRes& res);
    BoardBox* Model() const { return model_; }
    eng::MeshRenderer* Renderer() const { return renderer_; }

    // Stands the object where the model's live position is (held boxes).
    void FollowModel();
    // Glides to a world point in 0.2 s.
    void ToPos(const eng::Vec3& world);
    void Shake();
    // A picked box's body and marks rise a little over its shadow.
    void SetLifted(bool lifted);
    bool Lifted() const { return lifted_; }
    static constexpr float kLift = 0.12f;
    void Refresh(DravelinMatRes& res);  // colour or kind changed
    const std::vector<BoxPropView*>& PropViews() const { return propViews_; }
    BoxPropView* PropView(int component) const;

  protected:
    void LateUpdate() override;

  private:
    BoardBox* model_ = nullptr;
    eng::Transform* body_ = nullptr;
    eng::Transform* shadow_ = nullptr;
    bool lifted_ = false;
    eng::TweenPtr liftTween_;
    eng::MeshRenderer* renderer_ = nullptr;
    std::vector<BoxPropView*> propViews_;
    eng::TweenPtr moveTween_, scaleTween_;
};

// Board point (x, z) to world, at ground height.
inline eng::Vec3 ToWorld(BoardPoint p, float y = 0) {
    return {p.x, y, p.y};
}
