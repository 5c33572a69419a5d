/*
 * Draws one milestone row and handles its two buttons. Init sets the target and rewards and shows
 * the row as unfinished with 0 friends; InitCurrent then derives the real state from a friend
 * count and the stored claim mark. Redraw carries _rewardState to the button switch and the reward
 * icons, so each change of state is followed by it. A claim pays, marks, saves, redraws and last
 * has the dialog recompute its red point.
 */
#include "meta/share/UI_ShareFriendItem.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"
#include "meta/share/ShareRules.h"
#include "meta/share/UI_ShareDialog.h"
#include "platform/KDParam.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

void UI_ShareFriendItem::Init(int target, const std::vector<RewardPair>& rewardList) {
    _targetCount = target;
    _rewardList = rewardList;
    if (_stateControl) _stateControl->Init({0, 1, 2});
    _rewardState = RewardState::UnFinish;
    // Reads _targetCount, so the target must be set before this; a target of 5 shows as (0/5).
    UpdateTitle(0);
    if (_pfRewardItem)
        _stList = SpriteWithText::MakeRow(*_pfRewardItem, _rewardParent, _rewardList, kItemSpacing);
    Redraw();
}

void UI_ShareFriendItem::InitCurrent(int count) {
    UpdateTitle(count);
    UserItemMgr* items = UserItemMgr::Instance();
    // With a target of 5, 4 friends give UnFinish and 5 give FinishUnClaimed, or Claimed once the
    // mark is stored.
    _rewardState = ShareRules::MilestoneState(count, _targetCount,
                                              items && items->IsInviteClaimed(_targetCount));
    Redraw();
}

void UI_ShareFriendItem::UpdateTitle(int cur) {
    if (_lbTitle) _lbTitle->SetText(eng::StrFormat("邀请好友 ({0}/{1})", cur, _targetCount));
}

void UI_ShareFriendItem::Redraw() {
    // The enum's numeric value is the index, so reordering RewardState would change which look is
    // shown.
    if (_stateControl) _stateControl->SetIndex(static_cast<int>(_rewardState));
    for (SpriteWithText* item : _stList)
        if (item) item->ShowClaimed(_rewardState == RewardState::Claimed);
}

void UI_ShareFriendItem::Btn_Share() {
    SoundMgr::Click();
    MyPlatformUtils::Share(KDParam{"kInviteFriend", DataMgr::GetLevel(), -1}, nullptr);
}

void UI_ShareFriendItem::Btn_Claim() {
    UserItemMgr* items = UserItemMgr::Instance();
    // A second press finds the state at Claimed and stops here.
    if (_rewardState != RewardState::FinishUnClaimed || !items) return;
    SoundMgr::Click();
    if (App* app = App::Instance())
        app->GiveReward(_rewardList, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
    items->SetInviteClaimed(_targetCount);
    // Granted and marked together in the store, so no restart can pay it twice.
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    _rewardState = RewardState::Claimed;
    Redraw();
    // The dialog's check reads the stored marks, so it has to come after SetInviteClaimed.
    if (UIMgr* ui = UIMgr::Instance())
        if (auto* dialog = ui->GetPanel<UI_ShareDialog>(UIConfig::UI_ShareDialog))
            dialog->CheckFriendRedPoint();
}

void UI_ShareFriendItem::Describe(eng::ComponentFields& f) {
    f.Add("_pfRewardItem", &UI_ShareFriendItem::_pfRewardItem);
    f.Add("_rewardParent", &UI_ShareFriendItem::_rewardParent);
    f.Add("_lbTitle", &UI_ShareFriendItem::_lbTitle);
    f.Add("_stateControl", &UI_ShareFriendItem::_stateControl);
    f.Method("Btn_Share", &UI_ShareFriendItem::Btn_Share);
    f.Method("Btn_Claim", &UI_ShareFriendItem::Btn_Claim);
}
