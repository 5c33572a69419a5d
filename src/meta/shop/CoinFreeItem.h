#pragma once
// The shop's free coins: 200 once a day. The row's button and the free-coin
// tip both claim through ClaimToday, which grants only while today's claim
// is still open.
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng

class CoinFreeItem : public eng::Component {
  public:
    const char* TypeName() const override { return "CoinFreeItem"; }
    static constexpr int kFreeCoins = 200;

    void Init() { UpdateUI(); }
    void UpdateUI();
    void Btn_Claim();
    // The grant and its mark together, then a save request; false (nothing
    // granted) once today's coins were claimed.
    static bool ClaimToday();
    eng::GameObject* btnClaim() const { return objBtnClaim; }

    static void Describe(eng::ComponentFields& f);

  private:
    eng::GameObject* objRedPoint = nullptr;
    eng::GameObject* objBtnClaim = nullptr;
    eng::GameObject* objClaimed = nullptr;
};
