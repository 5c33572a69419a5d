/*
 * Confirms leaving a level, for home or for a restart, and ends the streaks only when the
 * departure is real. OnShow stores the mode and clears two flags; Btn_Execute then leaves at once
 * for home, or arms the dialog and waits for the booster dialog or the App::EnterGame callback.
 * These paths meet in Leave, which acts once per showing. OnClose covers the restart whose level
 * load closes this dialog from outside.
 */
#include "game/screens/UI_ExitDialog.h"

#include "core/App.h"
#include "core/PrepareInfo.h"
#include "data/RacingMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"
#include "game/DravelinGame.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// Home takes precedence, so prepareOpen matters only for a restart; a mode other than kHome counts
// as one.
UI_ExitDialog::Route UI_ExitDialog::RouteFor(int mode, bool prepareOpen) {
    if (mode == kHome) return Route::Home;
    return prepareOpen ? Route::PrepareDialog : Route::EnterGame;
}

void UI_ExitDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
    auto data = DataAs<PanelData<int>>();
    _intValue = data ? data->value : kReplay;
    // A second showing must start with both flags down, or an earlier Leave would block
    // Btn_Execute.
    _armed = false;
    _left = false;
    _hold.Hold();
    const char* label = _intValue == kHome ? "返回主页" : "重新开始";
    if (_lbTitle) _lbTitle->SetText(label);
    if (_lbBtnText) _lbBtnText->SetText(label);
    DravelinGame* game = DravelinGame::Instance;
    // A missing game counts as streak 0, which hides the warning; a streak of 8 is shown as 5.
    int s = ShownPrepareStreak(game ? game->GetPrepareInfo().winningStreak : 0);
    if (_objPrepareWinningStreak) _objPrepareWinningStreak->SetActive(s > 0);
    if (s > 0 && _lbPrepare) _lbPrepare->SetText(eng::StrFormat("{0}连胜", s));
    int r = RacingMgr::Instance() ? RacingMgr::Instance()->GetWinningStreak() : 0;
    if (_objRacingWinningStreak) _objRacingWinningStreak->SetActive(r > 0);
    if (r > 0 && _lbRacing) _lbRacing->SetText(eng::StrFormat("{0}连胜", r));
}

void UI_ExitDialog::OnClose() {
    // Closed by the level load the prepare dialog started: the restart is real.
    if (_armed && App::Instance() && App::Instance()->IsLoadingLevel()) Leave();
}

void UI_ExitDialog::Btn_Close() {
    // Disarmed before closing, so OnClose cannot take a cancelled restart for a real one.
    _armed = false;
    _hold.Release();
    Close();
}

void UI_ExitDialog::Leave() {
    if (_left) return;
    _left = true;
    if (UserItemMgr* items = UserItemMgr::Instance()) items->StopWinStreak();
    if (RacingMgr* racing = RacingMgr::Instance()) racing->LogFailData();
}

void UI_ExitDialog::Btn_Execute() {
    if (_left) return;
    switch (RouteFor(_intValue, App::IsPrepareOpen())) {
        case Route::Home:
            Leave();
            // Leaving destroys the level: its pause is not given back.
            if (App* app = App::Instance()) app->LoadHome(From::GamePause);
            Close();
            break;
        case Route::PrepareDialog:
            // Armed but not closed: the streaks survive if the player backs out of the booster
            // dialog.
            _armed = true;
            UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PrepareDialog);
            break;
        case Route::EnterGame:
            _armed = true;
            // Runs only once the energy is spent and the level loads.
            App::EnterGame(PrepareInfo{}, [this] {
                // Leave raises _left first, so a Leave reached through OnClose does nothing more.
                Leave();
                Close();
            });
            break;
    }
}

void UI_ExitDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_ExitDialog::_lbTitle);
    f.Add("_lbBtnText", &UI_ExitDialog::_lbBtnText);
    f.Add("_objPrepareWinningStreak", &UI_ExitDialog::_objPrepareWinningStreak);
    f.Add("_objRacingWinningStreak", &UI_ExitDialog::_objRacingWinningStreak);
    f.Add("_lbPrepare", &UI_ExitDialog::_lbPrepare);
    f.Add("_lbRacing", &UI_ExitDialog::_lbRacing);
    f.Method("Btn_Close", &UI_ExitDialog::Btn_Close);
    f.Method("Btn_Execute", &UI_ExitDialog::Btn_Execute);
}
