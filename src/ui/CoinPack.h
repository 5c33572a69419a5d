/*
 * Declares the counter component, which follows coin events while enabled and keeps the displayed
 * number apart from the real one so that it can animate between them.
 */
#pragma once
// A coin counter that counts up or down to the player's coins.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng

class CoinPack : public eng::Component {
  public:
    const char* TypeName() const override { return "CoinPack"; }
    static constexpr float kAnimTime = 0.5f;

    void UpdateCoin(int realCount);
    void KillOldTween();
    void Btn_Coin();
    int shownCoin() const { return _showCoin; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int coin);

    eng::Text* m_lbCount = nullptr;
    // The number on screen; during a count it holds a value between the old and new amounts.
    int _showCoin = 0;
    bool _shownOnce = false;
    eng::TweenPtr _coinTween;
    // Handed out in OnEnable and needed by OnDisable to unsubscribe.
    eng::EventToken _coinToken = 0;
};
