#pragma once
// A shine that sweeps across: `_rtFlow` starts at `_rtBegin`'s x (or y when
// not horizontal) and every 6 seconds waits 1 s, moves linearly to `_rtEnd`'s
// in `_time` seconds and rests for the remainder of kTurnTime.
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_Flow : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_Flow"; }
    static constexpr float kTurnTime = 5;
    static constexpr float kWait = 1;
    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void Update() override;

  private:
    float Coord(const eng::RectTransform* rt) const;
    void Place(float v);

    eng::RectTransform* _rtFlow = nullptr;
    eng::RectTransform* _rtBegin = nullptr;
    eng::RectTransform* _rtEnd = nullptr;
    bool _bIsHor = true;
    float _time = 1;
    float _elapsed = 0;
};
