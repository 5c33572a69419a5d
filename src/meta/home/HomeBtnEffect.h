#pragma once
// The idle animation of a home feature button: its clip plays after a
// delay, then again a few seconds after each end.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animation;
class ComponentFields;
}  // namespace eng

enum class HomeBtnAnimName { Kefu, Vip, Xybx, Zzbx, Rank, Endless, YouXiQuan };

class HomeBtnEffect : public eng::Component {
  public:
    const char* TypeName() const override { return "HomeBtnEffect"; }

    // The clip of a state; throws for a value outside the enum.
    static std::string ClipName(HomeBtnAnimName state);
    void On_AnimEnd();

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    void Start() override;

  private:
    eng::Routine FirstPlay();
    void Play();

    eng::Animation* _animator = nullptr;
    HomeBtnAnimName _state = HomeBtnAnimName::Kefu;
    float _delay = 0;
    float _waitTime = 3.0f;
    std::string _animName;
};
