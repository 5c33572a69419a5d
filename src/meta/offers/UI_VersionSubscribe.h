#pragma once
// The version-subscription gift: the player lets the platform remind them of
// new versions and gets a one-time reward. The platform draws its own
// subscribe button over `_rtFakeBtn` and reports the touch point, the
// player's answer comes back as an event. Nothing in the game opens it.
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class SpriteWithText;

class UI_VersionSubscribe : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_VersionSubscribe"; }
    static inline const std::vector<RewardPair> _sRewardPairs = {
        {RewardID::Coin, 1000},
        {RewardID::Prop_Infinite_Sandglass, 30},
        {RewardID::Prop_Infinite_FlyingThunder, 30}};
    static constexpr const char* kDeclinedTip =
        "　　请点击右上角左边\"三个小点\"按钮,在[设置----通知设置]中打开推送提醒,即订阅成功!";

    void OnShow(PanelDataPtr panelData) override;
    void OnReceivePoint(int x, int y);
    void OnAgree();
    void OnDisagree();
    void Btn_Close() { Close(); }
    void Btn_TestClaimed() { OnAgree(); }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void StartListening();
    void StopListening();
    static bool Claimed();

    std::vector<SpriteWithText*> _stArray;
    eng::GameObject* _objContent = nullptr;
    eng::GameObject* _objFinished = nullptr;
    eng::GameObject* _objUnfinished = nullptr;
    eng::GameObject* _objTip = nullptr;
    eng::Text* _lbTip = nullptr;
    eng::RectTransform* _rtFakeBtn = nullptr;
    eng::EventToken _agreeToken = 0, _disagreeToken = 0, _touchToken = 0;
    bool _listening = false;
};
