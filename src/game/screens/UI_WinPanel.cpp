/*
 * Settles a won level: OnShow works out the destination from the saved level, a button grants the
 * coins and starts their flight, and a delayed callback then loads the next level or home. The
 * route is kept in _toHome and _toBadge, which the callbacks read once the flight is over. Both
 * buttons go through GiveReward, where _claimed lets a single grant through.
 */
#include "game/screens/UI_WinPanel.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/PrepareInfo.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_CoinFlyAnim.h"

void UI_WinPanel::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
    int level = DataMgr::GetLevel();
    // A saved level of 5 goes on to the next level, while 6 goes home. At 35 both flags are set,
    // so home opens with the origin Badge.
    _toHome = ClaimGoesHome(level);
    _toBadge = OpensBadge(level);
    ShowCoin();
    if (_objNoVideo) _objNoVideo->SetActive(true);
    if (_objHasVideo) _objHasVideo->SetActive(false);
    UIMgr::Instance()->CanTouch();
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayWin();
}

void UI_WinPanel::ShowCoin() {
    if (_lbCoin && UserItemMgr::Instance())
        _lbCoin->SetText(eng::StrFormat("{0}", UserItemMgr::Instance()->GetCoin()));
}

void UI_WinPanel::GiveReward(int times, std::function<void()> callback) {
    // The touch blocker holds the 2 s of the flight, but a second tap in the
    // same frame as the first would still reach here: grant once.
    if (_claimed) return;
    _claimed = true;
    // The buttons pass 1 and grant 40 coins; a times of 2 would grant 80.
    if (UserItemMgr::Instance()) UserItemMgr::Instance()->AddCoin(times * kBaseCoin);
    ShowCoin();
    if (EventMgr::Instance()) EventMgr::Instance()->ExecuteOnCoinChangedEvent();
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Canvas()) ui->Canvas()->Refresh();
    if (_rtCoin) PlayGetCoinAnim(_rtCoin->position());
    UIMgr::Instance()->DontTouch();
    // The callback is moved into the closure because it has to outlive this call. Touch comes back
    // before it runs, so the block is lifted even when no callback was given.
    MyBehaviourExt::DelayRun(this, kFlyBlockTime, [callback = std::move(callback)] {
        UIMgr::Instance()->CanTouch();
        if (callback) callback();
    });
}

void UI_WinPanel::PlayGetCoinAnim(eng::Vec3 ui_wpos) {
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayGetCoin();
    UI_CoinFlyAnim::Play(ui_wpos);
}

void UI_WinPanel::PrepareHome() {
    // Home opens once the coins have flown: its pictures are made meanwhile.
    if (UIMgr* ui = UIMgr::Instance()) ui->PreparePanel(UIConfig::UI_HomePanel);
}

void UI_WinPanel::Btn_Claim() {
    if (_toHome) PrepareHome();
    GiveReward(1, [this] {
        if (_toHome)
            ToHome(_toBadge);
        else
            NextLevel();
    });
}

void UI_WinPanel::Btn_Close() {
    // Closing goes home at any level, even where a claim would lead to the next level, so home is
    // prepared without checking _toHome. The base coins are still granted.
    PrepareHome();
    GiveReward(1, [this] { ToHome(_toBadge); });
}

void UI_WinPanel::NextLevel() {
    App::Instance()->LoadLevel(DataMgr::GetLevel(), PrepareInfo{}, nullptr);
    Close();
}

void UI_WinPanel::ToHome(bool badge) {
    if (PowerMgr::Instance()) PowerMgr::Instance()->AddPower(1);
    App::Instance()->LoadHome(HomeOrigin(badge));
    Close();
}

void UI_WinPanel::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbCoin", &UI_WinPanel::_lbCoin);
    f.Add("_rtCoin", &UI_WinPanel::_rtCoin);
    f.Add("_objNoVideo", &UI_WinPanel::_objNoVideo);
    f.Add("_objHasVideo", &UI_WinPanel::_objHasVideo);
    f.Method("Btn_Claim", &UI_WinPanel::Btn_Claim);
    f.Method("Btn_Close", &UI_WinPanel::Btn_Close);
}
