#pragma once
// The ranking dialog: the weekly tab (one province, this week or last week)
// and the all-time tab, the help and show-off buttons, and the reward tip
// over a weekly row's box. The weekly award waiting from last week is the
// boot object's (DontDestroy::sWeekRankAwardVO); the home page pays it.
#include <cstdint>
#include <vector>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
}  // namespace eng
class RankPage;
class RankRewardTips;

class UI_RankDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RankDialog"; }
    static constexpr int kTabCount = 2;

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;

    // The reward bucket of a place (RankRules::GetBoxIndex): -1 for none.
    static int GetBoxIndex(int rank);
    void ShowBoxTips(eng::RectTransform* rt, int rank);
    void HideBoxTip();
    // Shows the tab's page (0 weekly, 1 all-time) and hides the other.
    void SwitchTab(int index);
    int curTab() const { return _curTab; }
    RankPage* page(int index) const;

    void Btn_Close();
    void Btn_Help();
    void Btn_ShowOff();
    void Btn_TabWeek() { OnTabClick(0); }
    void Btn_TabWorld() { OnTabClick(1); }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void Init();
    void OnTabClick(int index);
    void OnAuth();
    void StopAuthListening();

    std::vector<eng::GameObject*> _objContents;  // one per tab
    std::vector<eng::GameObject*> _objTabOn;     // each tab's switched-on face
    eng::GameObject *_objLeftBtn = nullptr, *_objRightBtn = nullptr, *_objFakeBtn = nullptr;
    RankRewardTips* _rewardTips = nullptr;
    bool _bAuth = false;
    int _curTab = -1;
    uint64_t _authToken = 0;
};
