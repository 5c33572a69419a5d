/*
 * Runs the daily share reward: share, claim, claimed. The state is worked out once from the save
 * when the component is first enabled, then moved on by Btn_Share and Btn_Claim, and each change
 * is followed by Redraw, which brings the counter, the visible face and the reward slots into line
 * with it.
 */
#include "meta/share/DailyShare.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"
#include "meta/share/ShareRules.h"
#include "platform/KDParam.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"
#include "ui/UI_StateControl.h"

void DailyShare::OnEnable() {
    // Enabling again must not repeat the setup, so later calls keep the current state and the
    // filled slots.
    if (_inited) return;
    _inited = true;
    // Filled from the same list that Btn_Claim pays out, so what is shown and what is given cannot
    // drift apart.
    SpriteWithText::Fill(_stArray, ShareRules::DailyRewards());
    // Children in order: the claimable face, the share face, the claimed face.
    if (_stateControl) _stateControl->Init({1, 0, 2});
    if (DataMgr::Instance()) {
        const UserItemInfo& info = DataMgr::GameData().userItemInfo;
        _rewardState =
            ShareRules::DailyState(info.dailyEspecialShareClaimed, info.dailyEspecialShare);
    }
    Redraw();
}

void DailyShare::Redraw() {
    const int shares =
        DataMgr::Instance() ? DataMgr::GameData().userItemInfo.dailyEspecialShare : 0;
    if (_lbCount) _lbCount->SetText(eng::StrFormat("分享次数:{0}/1", shares));
    // The numeric values of RewardState are the indices used here, so reordering that enum would
    // show the wrong face.
    if (_stateControl) _stateControl->SetIndex(static_cast<int>(_rewardState));
    for (SpriteWithText* slot : _stArray)
        if (slot) slot->ShowClaimed(_rewardState == RewardState::Claimed);
}

void DailyShare::Btn_Share() {
    SoundMgr::Click();
    KDParam param{"kDailyShare", DataMgr::GetLevel(), -1};
    // The share result arrives later, perhaps after this component is destroyed; the weak
    // reference lets the callback notice that and stop.
    eng::Weak<DailyShare> self(this);
    MyPlatformUtils::Share(param, [self] {
        DailyShare* page = self.Get();
        if (!page || !DataMgr::Instance()) return;
        MyPlatformUtils::KDReport1("daily_share_success");
        DataMgr::GameData().userItemInfo.dailyEspecialShare += 1;
        page->_rewardState = RewardState::FinishUnClaimed;
        page->Redraw();
    });
}

void DailyShare::Btn_Claim() {
    // Only a finished, unclaimed share pays. The state becomes Claimed below, so a second press
    // straight after finds nothing to claim.
    if (_rewardState != RewardState::FinishUnClaimed || !DataMgr::Instance()) return;
    SoundMgr::Click();
    if (App* app = App::Instance())
        app->GiveReward(ShareRules::DailyRewards(), App::sCoin_UIPos, App::sPower_UIPos,
                        App::sProp_UIPos);
    DataMgr::GameData().userItemInfo.dailyEspecialShareClaimed = true;
    _rewardState = RewardState::Claimed;
    Redraw();
    // Granted and marked together in the store, so no restart can pay it twice.
    DataMgr::Instance()->Save();
}

void DailyShare::Describe(eng::ComponentFields& f) {
    f.Add("_stateControl", &DailyShare::_stateControl);
    f.Add("_stArray", &DailyShare::_stArray);
    f.Add("_lbCount", &DailyShare::_lbCount);
    f.Method("Btn_Share", &DailyShare::Btn_Share);
    f.Method("Btn_Claim", &DailyShare::Btn_Claim);
}
