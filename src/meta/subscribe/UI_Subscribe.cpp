/*
 * Fills the page from PlayerInfo's template dictionary, one cell per entry, then asks the platform
 * for the current acceptance and redraws when the answer comes. Each redraw first derives one
 * reward state from the claimed flag and the acceptances, and the button face, the reward slots
 * and the claim check follow it. The same query runs again when the game returns to the
 * foreground. Touch-end points are listened to from Init until OnDestroy, and a static flag keeps
 * them from the cells while the help panel is up.
 */
#include "meta/subscribe/UI_Subscribe.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "platform/SubscribeInfo.h"
#include "ui/MyUIToggle.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_StateControl.h"

namespace {
// Vertical distance between cells, so three of them sit at y = 0, -150 and -300.
constexpr float kCellStep = 150;
}

// ---- One template ----

void UI_SubscribeCell::Init(const SubscribeInfo& info) {
    // The id must be stored before UpdateUI, which looks the template up by it.
    _templateId = info.templateId;
    if (_lbTitle) _lbTitle->SetText(info.title);
    if (_lbDesc) _lbDesc->SetText(info.desc);
    UpdateUI();
}

// Reads the acceptance from PlayerInfo afresh instead of keeping a copy, so a refreshed dictionary
// shows at the next call. An id that is no longer in it shows as not accepted.
void UI_SubscribeCell::UpdateUI() {
    const auto& dict = PlayerInfo::Get().subscribeInfoDict();
    auto it = dict.find(_templateId);
    if (_uiToggle) _uiToggle->SetState(it != dict.end() && it->second.IsAccept());
}

void UI_SubscribeCell::OnBtnClicked() {
    MyLog::Info("===> OnBtnClicked");
}

// Null when there is no toggle or its transform isn't a RectTransform; IsTouched takes that as a
// miss.
eng::RectTransform* UI_SubscribeCell::rtFakeBtn() {
    return _uiToggle ? dynamic_cast<eng::RectTransform*>(_uiToggle->transform()) : nullptr;
}

void UI_SubscribeCell::Describe(eng::ComponentFields& f) {
    f.Add("_lbTitle", &UI_SubscribeCell::_lbTitle);
    f.Add("_lbDesc", &UI_SubscribeCell::_lbDesc);
    f.Add("_uiToggle", &UI_SubscribeCell::_uiToggle);
}

// ---- The page ----

RewardState UI_Subscribe::RewardStateFor(bool claimed, const std::vector<bool>& accepted) {
    // The claimed flag wins over the acceptances, so withdrawing one later doesn't reopen the
    // reward. Unclaimed, {true, false, true} gives UnFinish at the second entry and {true, true,
    // true} gives FinishUnClaimed.
    if (claimed) return RewardState::Claimed;
    for (bool a : accepted)
        if (!a) return RewardState::UnFinish;
    return RewardState::FinishUnClaimed;
}

void UI_Subscribe::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    MyPlatformUtils::KDReport1("open_dingyue_page");
    // Set by opening the page, whether or not anything gets accepted or claimed.
    if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.dailyOpenedSubscribe = true;
    if (_btnStateControl) {
        // UpdateUI passes the RewardState's integer value as the index, so the enum's order and
        // these faces must stay in step. All are hidden until the first UpdateUI picks one.
        _btnStateControl->Init({0, 1, 2});
        _btnStateControl->HideAll();
    }
    SpriteWithText::Fill(_stArray, _sRewardPairs);
    // Cells of an earlier showing go first, otherwise a second OnShow would stack new ones over
    // them. Clearing the list keeps UpdateUI and the touch test off destroyed cells.
    for (UI_SubscribeCell* cell : _uiCells) eng::Engine::Destroy(cell->gameObject());
    _uiCells.clear();
    float y = 0;
    for (const auto& [id, info] : PlayerInfo::Get().subscribeInfoDict()) {
        if (!_pfItem || !_rtContainer) break;
        eng::GameObject* made = _pfItem->Instantiate(_rtContainer);
        made->SetActive(true);
        if (auto* rt = dynamic_cast<eng::RectTransform*>(made->transform()))
            rt->SetAnchoredPosition({0, y});
        y -= kCellStep;
        if (auto* cell = made->GetComponent<UI_SubscribeCell>()) {
            cell->Init(info);
            _uiCells.push_back(cell);
        }
    }
    // The panel may be gone by the time the callback runs, so it holds a weak reference and does
    // nothing then.
    eng::Weak<UI_Subscribe> self(this);
    ShowAime(
        [self] {
            if (self) self.Get()->Init();
        },
        0);
    // Comes after the cells are built, since the reply's UpdateUI only refreshes those in _uiCells
    // and creates none.
    UpdateSubscribeInfo();
}

void UI_Subscribe::Init() {
    // A repeated OnShow brings Init here again; the guard keeps a single listener and a single
    // touch-end registration for OnDestroy to undo.
    if (_listening) return;
    _listening = true;
    MyPlatformUtils::RegistTouchEnd();
    if (EventMgr* events = EventMgr::Instance())
        _touchToken =
            events->SubcribeTouchEvent.Add([this](int x, int y) { OnReceivePoint(x, y); });
}

void UI_Subscribe::OnDestroy() {
    if (!_listening) return;
    if (EventMgr* events = EventMgr::Instance()) events->SubcribeTouchEvent.Remove(_touchToken);
    MyPlatformUtils::UnRegistTouchEnd();
    _listening = false;
}

// The foreground listener lives only while the panel is enabled, unlike the touch listener, which
// stays until OnDestroy.
void UI_Subscribe::OnEnable() {
    UIPanel::OnEnable();
    if (EventMgr* events = EventMgr::Instance())
        _backToken = events->GameEnterForcegroundEvent.Add([this] { CheckSettingValue(); });
}

void UI_Subscribe::OnDisable() {
    if (EventMgr* events = EventMgr::Instance())
        events->GameEnterForcegroundEvent.Remove(_backToken);
    _backToken = 0;
    UIPanel::OnDisable();
}

// The player may have changed the permission outside the game. The platform is asked 0.1 seconds
// after the return, and the weak reference covers a panel destroyed in between.
void UI_Subscribe::CheckSettingValue() {
    eng::Weak<UI_Subscribe> self(this);
    MyBehaviourExt::DelayRun(this, 0.1f, [self] {
        if (self) self.Get()->UpdateSubscribeInfo();
    });
}

// The platform call gets PlayerInfo's own dictionary, the one the cells and the reward state read,
// so the callback needs only to redraw.
void UI_Subscribe::UpdateSubscribeInfo() {
    eng::Weak<UI_Subscribe> self(this);
    MyPlatformUtils::InitSubscribeInfo(PlayerInfo::Get()._subscribeInfoDict, [self] {
        if (self) self.Get()->UpdateUI();
    });
}

void UI_Subscribe::UpdateRewardState() {
    std::vector<bool> accepted;
    for (const auto& [id, info] : PlayerInfo::Get().subscribeInfoDict())
        accepted.push_back(info.IsAccept());
    const bool claimed =
        DataMgr::Instance() && DataMgr::GameData().userItemInfo.claimedSubscribeReward;
    _rewardState = RewardStateFor(claimed, accepted);
}

void UI_Subscribe::UpdateUI() {
    // Must come first: the button face and the slots below are drawn from _rewardState.
    UpdateRewardState();
    MyLog::Info(eng::StrFormat("===> rewardState:{0}", RewardStateName(_rewardState)));
    for (UI_SubscribeCell* cell : _uiCells) cell->UpdateUI();
    if (_btnStateControl) _btnStateControl->SetIndex(static_cast<int>(_rewardState));
    const bool claimed = _rewardState == RewardState::Claimed;
    for (SpriteWithText* slot : _stArray)
        if (slot) slot->ShowClaimed(claimed);
}

// Compares in screen coordinates, turning the rect into a screen box through the UI canvas. A
// missing rect or canvas counts as not touched.
bool UI_Subscribe::IsTouched(eng::RectTransform* rt, int x, int y) {
    UIMgr* ui = UIMgr::Instance();
    if (!rt || !ui || !ui->Canvas()) return false;
    const MyUtils::ScreenBox box = MyUtils::GetScreenBox(*rt, *ui->Canvas());
    return MyPlatformUtils::Contains(static_cast<float>(x), static_cast<float>(y), box.x, box.y,
                                     box.width, box.height);
}

void UI_Subscribe::OnReceivePoint(int x, int y) {
    if (helpHasShowed) {
        MyLog::Info("===>已显示帮助界面!");
        return;
    }
    if (_rewardState == RewardState::UnFinish && IsTouched(_rtFakeBtnAll, x, y)) return;
    // The first cell hit takes the touch and ends the search.
    for (UI_SubscribeCell* cell : _uiCells)
        if (IsTouched(cell->rtFakeBtn(), x, y)) {
            cell->OnBtnClicked();
            return;
        }
}

void UI_Subscribe::ShowSubscribeHelp() {
    if (helpHasShowed) return;
    // Set before the panel has opened, so a second call during the asynchronous load doesn't open
    // another.
    helpHasShowed = true;
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_SubscribeHelp, nullptr);
}

void UI_Subscribe::Btn_Claim() {
    // Only the claimable face's button claims, and only once.
    if (_rewardState != RewardState::FinishUnClaimed) return;
    MyPlatformUtils::KDReport1("get_dingyue_reward");
    SoundMgr::Click();
    // Grant, claimed flag and save request share one check: without an App nothing is granted and
    // the flag stays unset. The page closes either way.
    if (App* app = App::Instance()) {
        app->GiveReward(_sRewardPairs, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
        DataMgr::GameData().userItemInfo.claimedSubscribeReward = true;
        app->SaveDataOnEndOfFrame();
    }
    Close();
}

void UI_Subscribe::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_Subscribe::OnClose() {
    // By now OnShow has set the opened flag and a claim has set its own, so listeners that redraw
    // the red point work from the new values.
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnSubscribRedPointEvent();
}

void UI_Subscribe::Describe(eng::ComponentFields& f) {
    // The base panel's entries are registered along with this page's own. The names are separate
    // strings, so renaming a member doesn't rename its entry.
    UIPanel::Describe(f);
    f.Add("_pfItem", &UI_Subscribe::_pfItem);
    f.Add("_rtContainer", &UI_Subscribe::_rtContainer);
    f.Add("_rtFakeBtnAll", &UI_Subscribe::_rtFakeBtnAll);
    f.Add("_btnStateControl", &UI_Subscribe::_btnStateControl);
    f.Add("_stArray", &UI_Subscribe::_stArray);
    f.Method("Btn_Close", &UI_Subscribe::Btn_Close);
    f.Method("Btn_Claim", &UI_Subscribe::Btn_Claim);
    f.Method("OnBtnAllClick", &UI_Subscribe::OnBtnAllClick);
}

// ---- Help ----

void UI_SubscribeHelp::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
}

void UI_SubscribeHelp::OnClose() {
    // Lets the page underneath react to touches again and the help be opened anew.
    UI_Subscribe::helpHasShowed = false;
}

void UI_SubscribeHelp::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_SubscribeHelp::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Method("Btn_Close", &UI_SubscribeHelp::Btn_Close);
}
