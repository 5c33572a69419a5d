#pragma once
// The drawn part of one box-kind component, on its template "BoxProp{n}":
// marks (BoardPiece children), a count label (a WorldText child "label"),
// arrow marks "axis1" / "axis2", a "tint" piece in the kind's second colour,
// and pieces with shape -1 that take the box's own shape (curtains, covers).
// It follows the component's answers; the rules stay in the model.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/model/IBoxProp.h"

namespace eng {
class ComponentFields;
}
class DravelinBox;
class DravelinMatRes;

class BoxPropView : public eng::Component {
  public:
    const char* TypeName() const override { return "BoxPropView"; }
    static void Describe(eng::ComponentFields& f);
    float lift = 0.02f;  // above the box's top
    // The body's look while this kind holds the box (the movable crate's wood).
    eng::MaterialPtr woodMat;

    void Init(DravelinBox& box, IBoxProp& prop, DravelinMatRes& res);
    void Refresh();
    IBoxProp* Prop() const { return prop_; }
    // Where keys and scissors fly to and from.
    eng::Vec3 MarkPoint() const;

  private:
    void Pulse(float scale, float time);
    DravelinBox* box_ = nullptr;
    IBoxProp* prop_ = nullptr;
    DravelinMatRes* res_ = nullptr;
    eng::WorldText* label_ = nullptr;
    eng::TweenPtr pulse_, swap_;
    float pulseScale_ = 0;
    GameColor shownColor_ = GameColor::NONE;
};
