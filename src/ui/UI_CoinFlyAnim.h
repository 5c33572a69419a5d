#pragma once
// The coin-gain flight: the layout's coins grow in place, then fly one
// after another along curves that all bend to the same side, to the coin
// counter; the panel closes itself when the last one has arrived.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_CoinFlyAnim : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_CoinFlyAnim"; }
    static inline float sBeginHandle = 100.0f;
    static inline float sEndHandle = 100.0f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kFlyTime = 1.0f;
    static constexpr float kStagger = 0.1f;

    void OnShow(PanelDataPtr panelData) override;
    // worldTarget: the counter's position in canvas world space.
    void PlayAnim(eng::Vec3 worldTarget);
    // Opens the panel and, once it is open, flies its coins to the target.
    static void Play(eng::Vec3 worldTarget);

    // One coin's cubic Bezier from b to e: both handles lie a quarter turn
    // counter-clockwise from the straight way (none when b and e coincide).
    struct Curve {
        eng::Vec2 b, c1, c2, e;
    };
    static Curve CurveFor(eng::Vec2 b, eng::Vec2 e);
    // Seconds from PlayAnim to the last coin's arrival for `coins` coins.
    static float Duration(int coins);

    static void Describe(eng::ComponentFields& f);

  protected:
    // The size the images grow to before they fly.
    virtual float GrowScale() const { return 1.0f; }

  private:
    eng::Routine AsyncDoAnim(eng::Vec3 worldTarget);

    eng::RectTransform* _RT = nullptr;
    std::vector<eng::RectTransform*> _rtCoinList;
};
