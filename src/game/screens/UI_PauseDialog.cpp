/*
 * Holds the level from OnShow to OnClose and turns the buttons into a change of settings, another
 * dialog or a move to another level. The switches write straight into GameData, and the save
 * requested in OnClose covers them all. Buttons that lead elsewhere read what they need first and
 * then close. RouteHome and SliderLevel are pure functions, so the decisions in them need no live
 * dialog or game.
 */
#include "game/screens/UI_PauseDialog.h"

#include <algorithm>
#include <memory>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DravelinGame.h"
#include "game/screens/DebugLevels.h"
#include "ui/SettingItem.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// A started level wins over spent energy: once play has begun the energy is not given back on this
// path, and the leave dialog takes over.
UI_PauseDialog::HomeRoute UI_PauseDialog::RouteHome(bool levelStarted, bool levelPowerSpent) {
    if (levelStarted) return HomeRoute::AskToLeave;
    return levelPowerSpent ? HomeRoute::HomeWithEnergyBack : HomeRoute::Home;
}

// The first slider gives 1 to 99 and the second 0 to 39 hundreds, both cut down to whole numbers.
// Both at 0.5 give 50 + 100 * 19 = 1950. Since the units start at 1 and stop at 99, round hundreds
// such as 200 can't be reached.
int UI_PauseDialog::SliderLevel(float t1, float t2) {
    int units = static_cast<int>(1 + 98 * std::clamp(t1, 0.0f, 1.0f));
    int hundreds = static_cast<int>(39 * std::clamp(t2, 0.0f, 1.0f));
    return units + 100 * hundreds;
}

void UI_PauseDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
    // Shown again while open: the level is held once.
    _hold.Hold();
    if (DataMgr::Instance()) {
        GameData& data = DataMgr::GameData();
        // Fills one switch from the saved setting and connects its handler; an unset item is
        // skipped.
        auto row = [](SettingItem* item, const char* title, bool state, auto onChange) {
            if (!item) return;
            item->Init(title, state);
            item->OnStateChanged = onChange;
        };
        row(m_Music, "音乐", data.music, [this](bool on) { OnMusic(on); });
        row(m_Sound, "音效", data.sound, [this](bool on) { OnSound(on); });
        row(m_Vibrate, "震动", data.vibrate, [this](bool on) { OnVibrate(on); });
    }
    bool gm = DontDestroy::Instance() && DontDestroy::Instance()->IsGM();
    if (m_debug) m_debug->SetActive(gm);
    // The sliders report only changes, so the level text is written once up front.
    if (gm) UpdateLevel(0);
}

void UI_PauseDialog::Start() {
    UIPanel::Start();
    // Both sliders share one handler that ignores the value passed in, because the level depends
    // on the two together.
    for (eng::Slider* s : {_sliderLevel1, _sliderLevel2})
        if (s) s->onValueChanged.Add([this](float v) { UpdateLevel(v); });
}

// The hold is released here and not in the buttons, so whichever of them closes the dialog, the
// level is let go.
void UI_PauseDialog::OnClose() {
    _hold.Release();
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
}

void UI_PauseDialog::OnMusic(bool state) {
    if (DataMgr::Instance()) DataMgr::GameData().music = state;
    // Music has to start or stop at once; the sound and vibration handlers below only store their
    // flag.
    if (SoundMgr* s = SoundMgr::Instance()) state ? s->PlayBGM() : s->StopBGM();
}

void UI_PauseDialog::OnSound(bool state) {
    if (DataMgr::Instance()) DataMgr::GameData().sound = state;
}

void UI_PauseDialog::OnVibrate(bool state) {
    if (DataMgr::Instance()) DataMgr::GameData().vibrate = state;
}

void UI_PauseDialog::Btn_Close() {
    Close();
}

void UI_PauseDialog::Btn_Replay() {
    Close();
    // The number tells the leave dialog where the request came from: 0 for replay here, 1 for home
    // in Btn_Home.
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ExitDialog, std::make_shared<PanelData<int>>(0));
}

void UI_PauseDialog::Btn_Home() {
    DravelinGame* game = DravelinGame::Instance;
    // No game or no level counts as not started, which leads straight home.
    bool started = game && game->HasLevel() && game->Data().State != DravelinGameState::Start;
    App* app = App::Instance();
    HomeRoute route = RouteHome(started, app && app->LevelPowerSpent());
    Close();
    if (route == HomeRoute::AskToLeave) {
        UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ExitDialog,
                                          std::make_shared<PanelData<int>>(1));
        return;
    }
    // Only reached before play has begun: the one energy taken on entering is put back before home
    // loads.
    if (route == HomeRoute::HomeWithEnergyBack)
        if (PowerMgr* power = PowerMgr::Instance()) power->AddPower(1);
    if (app) app->LoadHome(From::GamePause);
}

// A missing slider counts as 0, so with neither set the text reads 1.
void UI_PauseDialog::UpdateLevel(float) {
    if (!_txtLevel) return;
    float t1 = _sliderLevel1 ? _sliderLevel1->value() : 0;
    float t2 = _sliderLevel2 ? _sliderLevel2->value() : 0;
    _txtLevel->SetText(eng::StrFormat("{0}", SliderLevel(t1, t2)));
}

void UI_PauseDialog::Btn_ToLevel() {
    float t1 = _sliderLevel1 ? _sliderLevel1->value() : 0;
    float t2 = _sliderLevel2 ? _sliderLevel2->value() : 0;
    // The target is worked out before Close, while the dialog is still up.
    int level = SliderLevel(t1, t2);
    Close();
    DebugLevels::ToLevel(level);
}

void UI_PauseDialog::Btn_NextLevel() {
    // Stays open when DebugLevels returns false; the same goes for the button below.
    if (DebugLevels::ToNextLevel()) Close();
}

void UI_PauseDialog::Btn_LastLevel() {
    if (DebugLevels::ToLastLevel()) Close();
}

void UI_PauseDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("m_Music", &UI_PauseDialog::m_Music);
    f.Add("m_Sound", &UI_PauseDialog::m_Sound);
    f.Add("m_Vibrate", &UI_PauseDialog::m_Vibrate);
    f.Add("m_debug", &UI_PauseDialog::m_debug);
    f.Add("_sliderLevel1", &UI_PauseDialog::_sliderLevel1);
    f.Add("_sliderLevel2", &UI_PauseDialog::_sliderLevel2);
    f.Add("_txtLevel", &UI_PauseDialog::_txtLevel);
    f.Method("Btn_Close", &UI_PauseDialog::Btn_Close);
    f.Method("Btn_Replay", &UI_PauseDialog::Btn_Replay);
    f.Method("Btn_Home", &UI_PauseDialog::Btn_Home);
    f.Method("Btn_NextLevel", &UI_PauseDialog::Btn_NextLevel);
    f.Method("Btn_LastLevel", &UI_PauseDialog::Btn_LastLevel);
    f.Method("Btn_ToLevel", &UI_PauseDialog::Btn_ToLevel);
}
