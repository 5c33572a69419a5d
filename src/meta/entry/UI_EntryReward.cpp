/*
 * Implements a reward panel shared by two entries, adding to the desktop and adding to "my app",
 * which differ only in their Entry data. OnShow derives the state from the claimed flag, the scene
 * value and, for one entry, an answer from the platform; SetState stores it and UpdateUI draws it.
 * Btn_Claim pays out once and closes the panel. The Entry holds pointers to members of
 * UserItemInfo and EventMgr, so the same code reads and writes different flags for each entry.
 */
#include "meta/entry/UI_EntryReward.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/SpriteWithText.h"
#include "ui/UI_StateControl.h"

// Filled by position, so the order of the values matters: the three flags are all pointers to
// members, and swapping two of the same type would still compile.
const UI_EntryReward::Entry UI_AddToDesktop::kEntry{
    {{RewardID::Power, 5}, {RewardID::Coin, 200}, {RewardID::Prop_Bomb, 2}},
    1023,
    false,
    &UserItemInfo::addedToDesktop,
    &UserItemInfo::claimedAddToDesktop,
    &UserItemInfo::dailyOpenedAddToDesktop,
    "open_tianjiazm_page",
    "get_tianjiazm_reward",
    &EventMgr::ExecuteOnAddToDesktopRedPointEvent,
};

const UI_EntryReward::Entry UI_AddToMyApp::kEntry{
    {{RewardID::Power, 5}, {RewardID::Coin, 200}, {RewardID::Prop_FrozenTime, 2}},
    1104,
    true,
    &UserItemInfo::addedToMyApp,
    &UserItemInfo::claimedAddToMyApp,
    &UserItemInfo::dailyOpenedAddToApp,
    "open_addtomyapp_page",
    "get_addtomyapp_reward",
    &EventMgr::ExecuteOnAddToAppRedPointEvent,
};

// An earlier claim outweighs everything else. Otherwise the scene value must match and, if the
// entry asks the platform, the answer must be yes: for UI_AddToMyApp, scene 1104 with a "no" stays
// UnFinish.
RewardState UI_EntryReward::StateFor(bool claimed, int sceneValue, bool platformConfirms,
                                     const Entry& entry) {
    if (claimed) return RewardState::Claimed;
    const bool confirmed = !entry.askPlatform || platformConfirms;
    return confirmed && sceneValue == entry.sceneValue ? RewardState::FinishUnClaimed
                                                       : RewardState::UnFinish;
}

void UI_EntryReward::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items) return;
    const Entry& e = entry();
    items->info().*e.dailyOpened = true;
    ShowAime(nullptr, 0);
    MyPlatformUtils::KDReport1(e.openKey);
    if (_stateCtrl && !_stateInited) {
        _stateCtrl->Init({0, 1, 2});
        _stateInited = true;
    }
    for (size_t i = 0; i < _stArray.size() && i < e.rewards.size(); ++i) {
        if (!_stArray[i]) continue;
        _stArray[i]->Init(e.rewards[i]);
        // The tick child is kept in the slot's objExtra so that UpdateUI can toggle it without
        // searching again.
        _stArray[i]->objExtra = _stArray[i]->gameObject()->Find("gou");
    }
    const int scene = PlayerInfo::Get().hotSceneValue;
    // These cases need no query. The false passed for the platform has no effect, because StateFor
    // returns early when claimed and ignores it when askPlatform is off.
    if (items->info().*e.claimed || !e.askPlatform) {
        SetState(StateFor(items->info().*e.claimed, scene, false, e));
        return;
    }
    // The answer may come after the panel is gone, hence the weak handle. The scene value is the
    // one read on opening, and claimed is false because the branch above has already returned
    // otherwise.
    eng::Weak<UI_EntryReward> self(this);
    MyPlatformUtils::CheckAddToMyApp([self, scene](bool inList) {
        if (self) self.Get()->SetState(StateFor(false, scene, inList, self.Get()->entry()));
    });
}

void UI_EntryReward::SetState(RewardState state) {
    _rewardState = state;
    // Reaching the claimable state is what marks the entry as done; other states leave the flag as
    // it was.
    if (state == RewardState::FinishUnClaimed)
        if (UserItemMgr* items = UserItemMgr::Instance()) items->info().*entry().done = true;
    UpdateUI();
}

void UI_EntryReward::UpdateUI() {
    if (_stateCtrl) _stateCtrl->SetIndex(static_cast<int>(_rewardState));
    const bool claimed = _rewardState == RewardState::Claimed;
    for (SpriteWithText* slot : _stArray) {
        if (!slot) continue;
        // The pointer form of any_cast gives null instead of throwing when objExtra is empty or
        // holds another type, so slots that OnShow did not fill are skipped.
        if (auto* const* gou = std::any_cast<eng::GameObject*>(&slot->objExtra))
            if (*gou) (*gou)->SetActive(claimed);
        if (slot->lbText()) slot->lbText()->gameObject()->SetActive(!claimed);
    }
}

void UI_EntryReward::Btn_Claim() {
    UserItemMgr* items = UserItemMgr::Instance();
    App* app = App::Instance();
    // Only the claimable face claims, and only once.
    if (_rewardState != RewardState::FinishUnClaimed || !items || !app) return;
    const Entry& e = entry();
    MyPlatformUtils::KDReport1(e.claimKey);
    SoundMgr::Click();
    // The flag and the state change before the payout, so a second tap stops at the check above.
    // The save is requested after both the flag and the reward are in place.
    items->info().*e.claimed = true;
    _rewardState = RewardState::Claimed;
    app->GiveReward(e.rewards, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
    app->SaveDataOnEndOfFrame();
    Close();
}

// Raised on closing with or without a claim, since opening alone already changes the daily flag.
// It is called through the entry's member pointer, so each entry raises its own event.
void UI_EntryReward::OnClose() {
    UIPanel::OnClose();
    if (EventMgr* events = EventMgr::Instance()) (events->*entry().redPointEvent)();
}

void UI_EntryReward::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_EntryReward::Btn_OK() {
    SoundMgr::Click();
    Close();
}

void UI_EntryReward::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stateCtrl", &UI_EntryReward::_stateCtrl);
    f.Add("_stArray", &UI_EntryReward::_stArray);
    f.Method("Btn_Close", &UI_EntryReward::Btn_Close);
    f.Method("Btn_OK", &UI_EntryReward::Btn_OK);
    f.Method("Btn_Claim", &UI_EntryReward::Btn_Claim);
}
