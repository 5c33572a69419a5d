/*
 * Runs the ranking dialog: one tab's page is shown at a time, and a weekly row's reward box leads
 * to the shared tip. OnShow reads the authorisation state into _bAuth and hands Init to ShowAime
 * as a callback. Init opens the first tab and, for a player not yet authorised, subscribes to the
 * auth event and has the platform's button shown. OnAuth or OnClose ends that subscription and
 * hides the button.
 */
#include "meta/rank/UI_RankDialog.h"

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/rank/RankPage.h"
#include "meta/rank/RankRewardTips.h"
#include "meta/rank/RankRules.h"
#include "platform/HeadMgr.h"
#include "platform/KDParam.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

int UI_RankDialog::GetBoxIndex(int rank) {
    return RankRules::GetBoxIndex(rank);
}

void UI_RankDialog::Awake() {
    UIPanel::Awake();
    // Every page starts switched off, so none shows until Init picks a tab.
    for (eng::GameObject* g : _objContents)
        if (g) g->SetActive(false);
    if (_rewardTips) _rewardTips->gameObject()->SetActive(false);
}

void UI_RankDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // Exactly one of the two side buttons is on, chosen by MyUtils::IsLiuhaiping.
    const bool notch = MyUtils::IsLiuhaiping();
    if (_objRightBtn) _objRightBtn->SetActive(notch);
    if (_objLeftBtn) _objLeftBtn->SetActive(!notch);
    if (HeadMgr* heads = HeadMgr::Instance()) heads->CheckHead();
    _bAuth = DataMgr::Instance() && DataMgr::GameData().headInfo.bAuth;
    if (_objFakeBtn) _objFakeBtn->SetActive(!_bAuth);
    // The callback holds a weak reference, so if the dialog is gone by the time it runs, Init is
    // skipped instead of running on a dead object.
    eng::Weak<UI_RankDialog> weak(this);
    ShowAime(
        [weak] {
            if (UI_RankDialog* self = weak.Get()) self->Init();
        },
        0);
}

void UI_RankDialog::Init() {
    SwitchTab(0);
    // A token that is still set means the dialog already listens, so running Init again doesn't
    // subscribe twice.
    if (_bAuth || _authToken) return;
    if (EventMgr* hub = EventMgr::Instance())
        _authToken = hub->OnAuthEvent.Add([this] { OnAuth(); });
    // The platform's button takes the screen box of _objFakeBtn, so the layout object decides
    // where it appears and how large it is.
    if (_objFakeBtn && UIMgr::Instance() && UIMgr::Instance()->Canvas()) {
        auto* rt = dynamic_cast<eng::RectTransform*>(_objFakeBtn->transform());
        if (rt) {
            const auto box = MyUtils::GetScreenBox(*rt, *UIMgr::Instance()->Canvas());
            MyPlatformUtils::ShowUserInfoButton(box.x, box.y, box.width, box.height);
        }
    }
}

void UI_RankDialog::OnAuth() {
    // An auth event that leaves bAuth false changes nothing: the dialog keeps listening and the
    // button stays for another try.
    if (!DataMgr::Instance() || !DataMgr::GameData().headInfo.bAuth) return;
    _bAuth = true;
    StopAuthListening();
    MyPlatformUtils::HideUserInfoButton();
    if (_objFakeBtn) _objFakeBtn->SetActive(false);
    // Both pages are refreshed, the hidden one too, since switching tabs only toggles the objects
    // and doesn't reload the player's head or name.
    for (int i = 0; i < kTabCount; ++i)
        if (RankPage* p = page(i)) p->RefreshMyHeadIconAndName();
}

// A token of 0 stands for no subscription, which makes a second call harmless, as when OnClose
// follows OnAuth.
void UI_RankDialog::StopAuthListening() {
    if (!_authToken) return;
    if (EventMgr* hub = EventMgr::Instance()) hub->OnAuthEvent.Remove(_authToken);
    _authToken = 0;
}

void UI_RankDialog::OnClose() {
    UIPanel::OnClose();
    StopAuthListening();
    MyPlatformUtils::HideUserInfoButton();
}

// Gives null for an index out of range, an empty slot or an object without a RankPage, so callers
// must check the result.
RankPage* UI_RankDialog::page(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _objContents.size() || !_objContents[index])
        return nullptr;
    return _objContents[static_cast<size_t>(index)]->GetComponent<RankPage>();
}

// The index isn't checked: one that matches no entry, such as -1, turns all pages and tab faces
// off. The tip is hidden because it belongs to a row of the page being left.
void UI_RankDialog::SwitchTab(int index) {
    _curTab = index;
    for (size_t i = 0; i < _objContents.size(); ++i)
        if (_objContents[i]) _objContents[i]->SetActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < _objTabOn.size(); ++i)
        if (_objTabOn[i]) _objTabOn[i]->SetActive(static_cast<int>(i) == index);
    HideBoxTip();
}

void UI_RankDialog::OnTabClick(int index) {
    SoundMgr::Click();
    if (index != _curTab) SwitchTab(index);
}

// A place without a bucket has no rewards, so the tip isn't opened for it.
void UI_RankDialog::ShowBoxTips(eng::RectTransform* rt, int rank) {
    const auto& rewards = RankRules::RewardsOfRank(rank);
    if (!_rewardTips || !rt || rewards.empty()) return;
    _rewardTips->AnimShow(rewards, rt->position());
}

void UI_RankDialog::HideBoxTip() {
    if (_rewardTips) _rewardTips->Hide();
}

void UI_RankDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RankDialog::Btn_Help() {
    SoundMgr::Click();
    HideBoxTip();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_RankHelp, nullptr);
}

void UI_RankDialog::Btn_ShowOff() {
    SoundMgr::Click();
    HideBoxTip();
    KDParam param;
    param.type = "kShowOff";
    param.level = DataMgr::Instance() ? DataMgr::GetLevel() : 0;
    param.gameMode = -1;
    MyPlatformUtils::Share(param, nullptr);
}

void UI_RankDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objContents", &UI_RankDialog::_objContents);
    f.Add("_objTabOn", &UI_RankDialog::_objTabOn);
    f.Add("_objLeftBtn", &UI_RankDialog::_objLeftBtn);
    f.Add("_objRightBtn", &UI_RankDialog::_objRightBtn);
    f.Add("_objFakeBtn", &UI_RankDialog::_objFakeBtn);
    f.Add("_rewardTips", &UI_RankDialog::_rewardTips);
    f.Method("Btn_Close", &UI_RankDialog::Btn_Close);
    f.Method("Btn_Help", &UI_RankDialog::Btn_Help);
    f.Method("Btn_ShowOff", &UI_RankDialog::Btn_ShowOff);
    f.Method("Btn_TabWeek", &UI_RankDialog::Btn_TabWeek);
    f.Method("Btn_TabWorld", &UI_RankDialog::Btn_TabWorld);
}
