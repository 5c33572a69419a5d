/*
 * Runs one cell of the daily reward: it draws the step's rewards and state and turns taps into
 * claims. The state is worked out at each refresh from the cell's index and the claimed count, so
 * the cell holds no claim record of its own. A tap leads, directly or through a card prompt or a
 * video, to UI_DailyReward::ClaimStep, and the panel's refresh event then makes the registered
 * cells redraw. Init has to come first, since it supplies the panel and index and registers for
 * that event.
 */
#include "meta/daily/UI_DailyRewardCell.h"

#include <memory>

#include "assets/SoundMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/daily/UI_DailyReward.h"
#include "platform/KDParam.h"
#include "platform/MyPlatformUtils.h"
#include "ui/PanelData.h"
#include "ui/SpriteWithText.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

namespace {
constexpr const char* kNotYet = "请先领取上一档奖励";

// The count doubles as the index of the next step: with 2 claimed, indexes 0 and 1 are done and 2
// is next. Without a manager it reads as 0.
int ClaimedCount() {
    UserItemMgr* items = UserItemMgr::Instance();
    return items ? items->info().dailyRewardClaimedCount : 0;
}

}  // namespace

void UI_DailyRewardCell::Init(UI_DailyReward* panel, int index,
                              const std::vector<RewardPair>& rewardPairs) {
    _uiDailyReward = panel;
    _index = index;
    _rewardPairs = rewardPairs;
    // The state control is set up once, while the rest of Init may run again with new data.
    if (_stateCtrl && !_stateInited) {
        _stateCtrl->Init({0, 1, 2});
        _stateInited = true;
    }
    // Icons from an earlier Init go first, or a second call would show both sets.
    for (eng::GameObject* icon : _rewardIcons) eng::Engine::Destroy(icon);
    _rewardIcons.clear();
    if (panel && panel->pfRewardItem() && _rtRewardParent)
        for (const RewardPair& pair : _rewardPairs) {
            eng::GameObject* icon = panel->pfRewardItem()->Instantiate(_rtRewardParent);
            icon->SetActive(true);
            if (auto* st = icon->GetComponent<SpriteWithText>()) st->Init(pair);
            _rewardIcons.push_back(icon);
        }
    Listen();
    OnRefresh();
}

// Removes the previous registration before adding a new one, so repeated Init calls still leave a
// single handler for this cell.
void UI_DailyRewardCell::Listen() {
    if (!_uiDailyReward) return;
    _uiDailyReward->UnRegistRefreshEvent(_refreshToken);
    // The panel keeps this callback, so it holds a weak handle and does nothing once the cell is
    // gone.
    eng::Weak<UI_DailyRewardCell> self(this);
    _refreshToken = _uiDailyReward->RegistRefreshEvent([self] {
        if (self) self.Get()->OnRefresh();
    });
}

// A disabled cell stops following the panel. Only Listen, reached through Init, registers it
// again.
void UI_DailyRewardCell::OnDisable() {
    if (_uiDailyReward) _uiDailyReward->UnRegistRefreshEvent(_refreshToken);
    _refreshToken = 0;
}

void UI_DailyRewardCell::UpdateRewardState() {
    _rewardState = UI_DailyReward::StateFor(_index, ClaimedCount());
}

void UI_DailyRewardCell::OnRefresh() {
    UpdateRewardState();
    if (_stateCtrl) _stateCtrl->SetIndex(static_cast<int>(_rewardState));
    // The two buttons matter only on the claimable face: index 0 is claimed for free, later steps
    // by video.
    if (_rewardState == RewardState::FinishUnClaimed) {
        MyUtils::SetActive(_objFreeBtn, _index == 0);
        MyUtils::SetActive(_objVideoBtn, _index != 0);
    }
    if (_imgBg) _imgBg->SetSprite(_rewardState == RewardState::UnFinish ? _spDefault : _spCur);
}

// The event goes out even when the claim is refused, so that cells showing an outdated state
// redraw from the present count.
bool UI_DailyRewardCell::ClaimReward(bool spendCard) {
    const bool granted = UI_DailyReward::ClaimStep(_index, spendCard);
    if (_uiDailyReward) _uiDailyReward->EmitRefreshEvent();
    return granted;
}

void UI_DailyRewardCell::Btn_FreeClaim() {
    if (_index != 0 || ClaimedCount() != 0) return;
    SoundMgr::Click();
    ClaimReward();
}

// Only the step whose index equals the claimed count goes on: with 2 claimed, index 1 is logged as
// already claimed and index 3 as too early. It then spends a card or plays a video.
void UI_DailyRewardCell::Btn_Video() {
    SoundMgr::Click();
    const int claimed = ClaimedCount();
    if (_index < claimed) {
        MyLog::Error("已领取");
        return;
    }
    if (_index > claimed) {
        MyLog::Error(kNotYet);
        return;
    }
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items || items->GetIgnoreVideoCardCount() <= 0) return PlayVideo();
    // With this flag set, a card is spent without asking.
    if (DataMgr::GameData().ignoreVideoCardTip) {
        ClaimReward(true);
        return;
    }
    // The answer comes after the prompt opens, when the cell may already be destroyed; it is then
    // dropped and no card is spent.
    eng::Weak<UI_DailyRewardCell> self(this);
    auto ask = std::make_shared<PanelData<std::function<void(bool)>>>([self](bool useCard) {
        if (!self) return;
        if (useCard)
            self.Get()->ClaimReward(true);
        else
            self.Get()->PlayVideo();
    });
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_IgnoreVideoCard, ask);
}

void UI_DailyRewardCell::PlayVideo() {
    // Copied out because the callback may need the index after the cell itself is gone.
    const int index = _index;
    eng::Weak<UI_DailyRewardCell> self(this);
    MyPlatformUtils::PlayVideo(KDParam{"每日奖励", DataMgr::GetLevel(), -1}, [self, index] {
        // A watched video pays even when the panel went meanwhile; the claim
        // itself refuses a step that is no longer the next one.
        if (self)
            self.Get()->ClaimReward();
        else
            UI_DailyReward::ClaimStep(index, false);
    });
}

void UI_DailyRewardCell::Btn_CannotClaim() {
    SoundMgr::Click();
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(std::string(kNotYet) + "!");
}

void UI_DailyRewardCell::Describe(eng::ComponentFields& f) {
    f.Add("_stateCtrl", &UI_DailyRewardCell::_stateCtrl);
    f.Add("_objFreeBtn", &UI_DailyRewardCell::_objFreeBtn);
    f.Add("_objVideoBtn", &UI_DailyRewardCell::_objVideoBtn);
    f.Add("_rtRewardParent", &UI_DailyRewardCell::_rtRewardParent);
    f.Add("_imgBg", &UI_DailyRewardCell::_imgBg);
    f.Add("_spCur", &UI_DailyRewardCell::_spCur);
    f.Add("_spDefault", &UI_DailyRewardCell::_spDefault);
    f.Method("Btn_FreeClaim", &UI_DailyRewardCell::Btn_FreeClaim);
    f.Method("Btn_Video", &UI_DailyRewardCell::Btn_Video);
    f.Method("Btn_CannotClaim", &UI_DailyRewardCell::Btn_CannotClaim);
}
