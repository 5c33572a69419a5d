#pragma once
// The two one-time rewards for starting the game from a shortcut (a
// desktop icon, the platform's my-apps list). Each page explains the step,
// shows the reward and claims it once a start from the shortcut is seen.
// The pages are twins: they differ only in the values of their Entry.
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
}
struct UserItemInfo;
class EventMgr;
class SpriteWithText;
class UI_StateControl;

class UI_EntryReward : public UIPanel {
  public:
    struct Entry {
        std::vector<RewardPair> rewards;
        int sceneValue = 0;        // the launch scene that completes the step
        bool askPlatform = false;  // the platform must also confirm the shortcut
        bool UserItemInfo::*done;  // the start from the shortcut was seen
        bool UserItemInfo::*claimed;
        bool UserItemInfo::*dailyOpened;
        const char* openKey;
        const char* claimKey;
        void (EventMgr::*redPointEvent)();
    };

    // The state at opening: claimed for good, claimable once the launch
    // scene (and, when asked, the platform) recognised the shortcut.
    static RewardState StateFor(bool claimed, int sceneValue, bool platformConfirms,
                                const Entry& entry);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Close();
    void Btn_OK();
    void Btn_Claim();
    RewardState rewardState() const { return _rewardState; }
    static void Describe(eng::ComponentFields& f);

  protected:
    virtual const Entry& entry() const = 0;

  private:
    void SetState(RewardState state);
    void UpdateUI();

    UI_StateControl* _stateCtrl = nullptr;
    std::vector<SpriteWithText*> _stArray;
    RewardState _rewardState = RewardState::UnFinish;
    bool _stateInited = false;
};

class UI_AddToDesktop : public UI_EntryReward {
  public:
    const char* TypeName() const override { return "UI_AddToDesktop"; }
    static const Entry kEntry;
    static void Describe(eng::ComponentFields& f) { UI_EntryReward::Describe(f); }

  protected:
    const Entry& entry() const override { return kEntry; }
};

class UI_AddToMyApp : public UI_EntryReward {
  public:
    const char* TypeName() const override { return "UI_AddToMyApp"; }
    static const Entry kEntry;
    static void Describe(eng::ComponentFields& f) { UI_EntryReward::Describe(f); }

  protected:
    const Entry& entry() const override { return kEntry; }
};
