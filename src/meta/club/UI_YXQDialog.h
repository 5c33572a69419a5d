#pragma once
// The game club: its join reward, whether the player joined (asked of the
// platform, again on every return to the foreground) and the one-time claim.
// The platform's own club button lies over the placeholder while it is open.
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng
class SpriteWithText;
class UI_StateControl;

class UI_YXQDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_YXQDialog"; }
    // Power 5, Coin 300, Prop_Hammer 2.
    static const std::vector<RewardPair> _sRewardPairs;

    // Not joined, joined (claimable) or claimed, from the saved flag and the
    // platform's answer.
    static RewardState StateFor(bool claimed, bool joined);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Init();
    void OpenWXEvent();
    void ClickYXQ() {}
    void CheckState();
    void RefreshState();
    void UpdateUI();
    void SetStVisible(bool gouVisible, bool textVisible);
    void Btn_Close();
    void Btn_Claim();

    RewardState rewardState() const { return _rewardState; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RewardState _rewardState = RewardState::UnFinish;
    UI_StateControl* _stateControl = nullptr;
    std::vector<SpriteWithText*> _stArray;
    eng::RectTransform* _rtFakeBtn = nullptr;
    eng::EventToken _foregroundToken = 0;
};
