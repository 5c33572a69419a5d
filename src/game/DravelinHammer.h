#pragma once
// The hammer's look: it swings down on its target and a burst in the
// target's colour plays when the blow lands. The blow itself is
// PropStrike::HammerStrike / HammerCrate.
#include "engine/core/Component.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
class GameObject;
class MeshRenderer;
}  // namespace eng
class DravelinMatRes;

class DravelinHammer : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinHammer"; }
    static void Describe(eng::ComponentFields&) {}

    void Init(DravelinMatRes& res);
    // Shows the swing tinted `color`; the object hides itself after 2.5 s.
    void PlayAnime(GameColor color);
    void PlayEffect();

  private:
    DravelinMatRes* res_ = nullptr;
    eng::GameObject* _head = nullptr;
    eng::GameObject* _fx = nullptr;
    eng::MeshRenderer* _particleRednerer = nullptr;
};
