#pragma once
// A colour gate: a block that sinks while a box of its colour is held, so
// the box may pass, and rises again when its cell is left empty.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/BoardTypes.h"

class BoardBox;
class DravelinGameData;
class DravelinMatRes;
namespace eng {
class ComponentFields;
}

class DravelinColorObstacle : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinColorObstacle"; }
    static void Describe(eng::ComponentFields& f);
    float railHeight = 0.3f;  // set on the template
    void Init(Vec2i pos, GameColor color, DravelinGameData& data, DravelinMatRes& res);
    void OnSelectBox(BoardBox& box);
    void OnSelectEnd();
    bool IsDown() const { return isDown_; }

  private:
    eng::Transform* model_ = nullptr;
    GameColor color_ = GameColor::RED;
    bool isDown_ = false;
    eng::TweenPtr tween_;
    Vec2i pos_;
    DravelinGameData* data_ = nullptr;
};
