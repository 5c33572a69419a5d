#pragma once
// One flying thunder: it grows out of its launch point, drifts a little in
// the direction of its angle, folds its propeller and dives along a bent
// path onto its target cell, then hands the cell to its callback (which
// strikes the box there and plays the explosion). Its parts come from its
// template "FlyingThunder"; a bare object gets a simple model of its own.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
class GameObject;
class ParticleSystem;
}  // namespace eng

class DravelinFlyingThunder : public eng::Component {
  public:
    using Callback = std::function<void(DravelinFlyingThunder*, Vec2i)>;
    const char* TypeName() const override { return "DravelinFlyingThunder"; }

    // `boardWidth` (cells) sets how far the thunder drifts before it dives.
    void Init(float angle, Vec2i node, Callback callback, int boardWidth);
    void PlayExplosion(GameColor color);
    Vec2i node() const { return _node; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    eng::Routine Fly(float angle, int boardWidth);
    void BuildModel();

    eng::GameObject *_obj = nullptr, *_propeller = nullptr, *_propeller2 = nullptr;
    eng::ParticleSystem* _explosion = nullptr;
    Vec2i _node;
    Callback _callback;
    float _initialAngularSpeed = 360;
    float _angularAcceleration = 1440;
    eng::Vec3 _axis{0, 1, 0};
    float _currentAngularSpeed = 0;
};
