/*
 * Declares the page, the cell it instantiates per template and the help panel above it. Cells keep
 * only a template id and read acceptance from PlayerInfo, while the page keeps the derived reward
 * state; page and help panel share just the static helpHasShowed.
 */
#pragma once
// The subscription page: the platform's three reminder templates with their
// accepted state, and a one-time reward once all three are accepted.
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
struct SubscribeInfo;
class SpriteWithText;
class MyUIToggle;
class UI_StateControl;

// One template's row. Init must run before UpdateUI can find its entry, and the page calls
// UpdateUI again after each platform reply.
class UI_SubscribeCell : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_SubscribeCell"; }
    void Init(const SubscribeInfo& info);
    void UpdateUI();
    void OnBtnClicked();
    eng::RectTransform* rtFakeBtn();
    const std::string& templateId() const { return _templateId; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbTitle = nullptr;
    eng::Text* _lbDesc = nullptr;
    MyUIToggle* _uiToggle = nullptr;
    std::string _templateId;
};

class UI_Subscribe : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_Subscribe"; }
    // Both the slots on the page and the grant in Btn_Claim use this list, so what is shown is
    // what is given: 5 power, 300 coins and 2 vacuums.
    static inline const std::vector<RewardPair> _sRewardPairs = {
        {RewardID::Power, 5}, {RewardID::Coin, 300}, {RewardID::Prop_Vacuum, 2}};
    // Static and free of side effects: the result depends on the arguments alone.
    static RewardState RewardStateFor(bool claimed, const std::vector<bool>& accepted);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void UpdateSubscribeInfo();
    void UpdateRewardState();
    void UpdateUI();
    void OnReceivePoint(int x, int y);
    // Whether screen point (x, y) lies in rt's box on the UI canvas.
    static bool IsTouched(eng::RectTransform* rt, int x, int y);
    void ShowSubscribeHelp();
    void CheckSettingValue();
    void Btn_Close();
    void Btn_Claim();
    void OnBtnAllClick() {}
    RewardState rewardState() const { return _rewardState; }
    // Static because two panels use it: the page sets it and the help panel's OnClose clears it.
    static inline bool helpHasShowed = false;
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Init();
    // Template of a cell; without it or _rtContainer the page shows no cells.
    eng::PrefabPtr _pfItem;
    eng::RectTransform* _rtContainer = nullptr;
    eng::RectTransform* _rtFakeBtnAll = nullptr;
    UI_StateControl* _btnStateControl = nullptr;
    std::vector<SpriteWithText*> _stArray;
    // Derived by UpdateRewardState and as old as its last run; Btn_Claim trusts it rather than
    // working it out again.
    RewardState _rewardState = RewardState::UnFinish;
    // Cells made by the last OnShow, destroyed and rebuilt by the next.
    std::vector<UI_SubscribeCell*> _uiCells;
    eng::EventToken _touchToken = 0, _backToken = 0;
    // True between Init and OnDestroy, while _touchToken is a live subscription.
    bool _listening = false;
};

class UI_SubscribeHelp : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_SubscribeHelp"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);
};
