#include "game/screens/UI_FailPanel.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/PrepareInfo.h"
#include "data/RacingMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "ui/UIMgr.h"

void UI_FailPanel::Awake() {
    UIPanel::Awake();
    if (_pfItem) _pfItem->SetActive(false);
}

void UI_FailPanel::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    if (UserItemMgr::Instance()) UserItemMgr::Instance()->StopWinStreak();
    if (RacingMgr::Instance()) RacingMgr::Instance()->LogFailData();
    bool prepare = App::IsPrepareOpen();
    if (_objPrepare) _objPrepare->SetActive(prepare);
    if (_objNoPrepare) _objNoPrepare->SetActive(!prepare);
    ShowAime(nullptr, 0);
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayFail();
}

void UI_FailPanel::Btn_Close() {
    App::Instance()->LoadHome(From::GameFailed);
    Close();
}

void UI_FailPanel::Btn_Replay() {
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayFail();
    App::EnterGame(PrepareInfo{}, [this] { Close(); });
}

void UI_FailPanel::Btn_Replay_Prepare() {
    SoundMgr::Click();
    PrepareInfo info;
    info.winningStreak = UserItemMgr::Instance() ? UserItemMgr::Instance()->GetWinStreak() : 0;
    App::EnterGame(info, [this] { Close(); });
}

void UI_FailPanel::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objPrepare", &UI_FailPanel::_objPrepare);
    f.Add("_objNoPrepare", &UI_FailPanel::_objNoPrepare);
    f.Add("_pfItem", &UI_FailPanel::_pfItem);
    f.Add("_rtContainer", &UI_FailPanel::_rtContainer);
    f.Method("Btn_Close", &UI_FailPanel::Btn_Close);
    f.Method("Btn_Replay", &UI_FailPanel::Btn_Replay);
    f.Method("Btn_Replay_Prepare", &UI_FailPanel::Btn_Replay_Prepare);
}
