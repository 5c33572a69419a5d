/*
 * Runs the club dialog: it asks the platform whether the player has joined, shows one of three
 * faces and grants the reward once. _rewardState joins the parts: RefreshState and Btn_Claim set
 * it, UpdateUI draws it, and Btn_Claim checks it. Platform answers arrive by callback, perhaps
 * after the dialog is gone, so those callbacks hold a weak reference. The platform's button is
 * placed by OpenWXEvent and has to be taken away in OnClose.
 */
#include "meta/club/UI_YXQDialog.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

// The slots and the grant both read this list, so what is shown is what is given.
const std::vector<RewardPair> UI_YXQDialog::_sRewardPairs = {
    {RewardID::Power, 5}, {RewardID::Coin, 300}, {RewardID::Prop_Hammer, 2}};

RewardState UI_YXQDialog::StateFor(bool claimed, bool joined) {
    // Claimed wins over joined: a player who claimed and then left the club, (true, false), still
    // sees Claimed.
    if (claimed) return RewardState::Claimed;
    return joined ? RewardState::FinishUnClaimed : RewardState::UnFinish;
}

void UI_YXQDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    eng::Weak<UI_YXQDialog> self(this);
    ShowAime(
        [self] {
            if (UI_YXQDialog* dialog = self.Get()) dialog->Init();
        },
        0);
    if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.dailyOpenedYXQ = true;
    SpriteWithText::Fill(_stArray, _sRewardPairs);
    // These indices must match the values of RewardState, because UpdateUI casts the state
    // straight to an index.
    if (_stateControl) _stateControl->Init({0, 1, 2});
    RefreshState();
    MyPlatformUtils::KDReport1("open_game_circle");
}

void UI_YXQDialog::Init() {
    OpenWXEvent();
}

void UI_YXQDialog::OpenWXEvent() {
    UIMgr* ui = UIMgr::Instance();
    // Without a placeholder or canvas there is no box to measure, so the platform's button is not
    // shown; the rest of the dialog still works.
    if (!_rtFakeBtn || !ui || !ui->Canvas()) return;
    const MyUtils::ScreenBox box = MyUtils::GetScreenBox(*_rtFakeBtn, *ui->Canvas());
    eng::Weak<UI_YXQDialog> self(this);
    MyPlatformUtils::ShowYXQ(box.x, box.y, box.width, box.height, [self] {
        if (UI_YXQDialog* dialog = self.Get()) dialog->ClickYXQ();
    });
}

void UI_YXQDialog::OnEnable() {
    UIPanel::OnEnable();
    if (EventMgr* events = EventMgr::Instance())
        _foregroundToken = events->GameEnterForcegroundEvent.Add([this] { CheckState(); });
}

void UI_YXQDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance())
        events->GameEnterForcegroundEvent.Remove(_foregroundToken);
    _foregroundToken = 0;
    UIPanel::OnDisable();
}

void UI_YXQDialog::CheckState() {
    eng::Weak<UI_YXQDialog> self(this);
    // The player may be coming back from joining the club, so the state is asked again one frame
    // later. The weak reference covers a dialog destroyed within that frame.
    MyBehaviourExt::DelayOneFrameRun(this, [self] {
        if (UI_YXQDialog* dialog = self.Get()) dialog->RefreshState();
    });
}

void UI_YXQDialog::RefreshState() {
    // Starting from UnFinish makes Btn_Claim refuse until the platform has answered.
    _rewardState = RewardState::UnFinish;
    if (!DataMgr::Instance()) return UpdateUI();
    UserItemInfo& info = DataMgr::GameData().userItemInfo;
    // A claimed reward is final, so the platform is not asked.
    if (info.claimedJoinYXQReward) {
        _rewardState = StateFor(true, info.joinedYXQ);
        return UpdateUI();
    }
    eng::Weak<UI_YXQDialog> self(this);
    MyPlatformUtils::CheckIsJoinClub([self](bool joined) {
        UI_YXQDialog* dialog = self.Get();
        if (!dialog || !DataMgr::Instance()) return;
        // Read again instead of reusing info from above: with two queries pending, the player may
        // claim after the first answer, and the second must then still give Claimed.
        UserItemInfo& saved = DataMgr::GameData().userItemInfo;
        // Only a yes is saved. A later no leaves the saved flag set, yet the state follows the
        // live answer and shows not joined.
        if (joined) saved.joinedYXQ = true;
        dialog->_rewardState = StateFor(saved.claimedJoinYXQReward, joined);
        dialog->UpdateUI();
    });
}

void UI_YXQDialog::UpdateUI() {
    if (_stateControl) _stateControl->SetIndex(static_cast<int>(_rewardState));
    const bool claimed = _rewardState == RewardState::Claimed;
    SetStVisible(claimed, !claimed);
}

void UI_YXQDialog::SetStVisible(bool gouVisible, bool textVisible) {
    for (SpriteWithText* slot : _stArray) {
        if (!slot) continue;
        slot->ShowClaimed(gouVisible);
        if (slot->lbText()) slot->lbText()->gameObject()->SetActive(textVisible);
    }
}

void UI_YXQDialog::Btn_Claim() {
    // The claim button sits on the joined face only; a second tap finds it claimed.
    if (_rewardState != RewardState::FinishUnClaimed) return;
    MyPlatformUtils::KDReport1("get_game_circle_reward");
    SoundMgr::Click();
    App* app = App::Instance();
    if (app) app->GiveReward(_sRewardPairs, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
    // Set before the save is requested below, so that the save includes the claim.
    if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.claimedJoinYXQReward = true;
    _rewardState = RewardState::Claimed;
    UpdateUI();
    if (app) app->SaveDataOnEndOfFrame();
    Close();
}

void UI_YXQDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_YXQDialog::OnClose() {
    // The platform's button is not part of this panel and would stay on screen after the close.
    MyPlatformUtils::HideYXQ();
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnYXQRedPointEvent();
}

void UI_YXQDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stateControl", &UI_YXQDialog::_stateControl);
    f.Add("_stArray", &UI_YXQDialog::_stArray);
    f.Add("_rtFakeBtn", &UI_YXQDialog::_rtFakeBtn);
    f.Method("Btn_Close", &UI_YXQDialog::Btn_Close);
    f.Method("Btn_Claim", &UI_YXQDialog::Btn_Claim);
}
