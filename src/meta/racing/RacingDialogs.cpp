/*
 * Runs four small race panels whose buttons mostly click and close. The cool-down works out a
 * fixed end time when shown and checks it about once a second, closing itself when it is reached.
 * The help page ignores its close button until the clip started in OnShow reports its end through
 * On_AnimEnd.
 */
#include "meta/racing/RacingDialogs.h"

#include "assets/SoundMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/RacingMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "meta/racing/RacingScreens.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// Without an Animation component nothing plays, so a panel that waits for the clip's end, as
// UI_RaceHelp does, needs one.
void PlayOpeningClip(UIPanel* panel) {
    if (auto* anim = panel->gameObject()->GetComponent<eng::Animation>()) anim->Play();
}

void UI_RacingReset::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
}

void UI_RacingReset::Btn_Join() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_RaceMatch, nullptr);
    Close();
}

void UI_RacingReset::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RacingReset::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Method("Btn_Join", &UI_RacingReset::Btn_Join);
    f.Method("Btn_Close", &UI_RacingReset::Btn_Close);
}

void UI_RacingCD::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    StopAllRoutines();  // the countdown of an earlier show
    ShowAime(nullptr, 0);
    // The end is fixed by the time of the loss, not by the opening of the dialog: with a 30-minute
    // cool-down, opening it 10 minutes after the loss leaves 20 minutes.
    const int64_t endMs = RacingMgr::raceInfo().lastFailedTimeMs + RacingMgr::kRaceCDTimeMs;
    MyBehaviourExt::RepeatRun(this, 1.0f, [this, endMs] { Tick(endMs); });
}

// Compares the clock with endMs instead of counting ticks, so a late tick doesn't lengthen the
// wait.
void UI_RacingCD::Tick(int64_t endMs) {
    const int64_t now = MyTimeUtils::Now();
    if (now >= endMs) {
        // Stopped before closing, so that no further tick calls Close again.
        StopAllRoutines();
        Close();
        return;
    }
    // Whole seconds, rounded down: 59,999 ms shows as 59 and the last part-second as 0. The return
    // above keeps the value from being negative.
    if (_lbTime)
        _lbTime->SetText(
            MyTimeUtils::FormatSeconds_ForActivity(static_cast<int>((endMs - now) / 1000)));
}

void UI_RacingCD::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RacingCD::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTime", &UI_RacingCD::_lbTime);
    f.Method("Btn_Close", &UI_RacingCD::Btn_Close);
}

std::string UI_RacingFinish::Description(int lastPassedPersonCount) {
    // The fallback also keeps the division below from dividing by zero. That division drops the
    // remainder: a prize of 1000 shared by 7 would show 142.
    const int racers = lastPassedPersonCount > 0 ? lastPassedPersonCount : 10;
    return eng::StrFormat("总计{0}人通关,你分得{1}金币.", racers, RacingMgr::kPrizeCoins / racers);
}

void UI_RacingFinish::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (_lbDesc) _lbDesc->SetText(Description(RacingMgr::raceInfo().lastPassedPersonCount));
}

void UI_RacingFinish::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RacingFinish::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbDesc", &UI_RacingFinish::_lbDesc);
    f.Method("Btn_Close", &UI_RacingFinish::Btn_Close);
}

void UI_RaceHelp::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // Locked afresh on each show, so the flag left by an earlier one can't let the page close
    // before its clip ends.
    _animEnd = false;
    if (_objContinue) _objContinue->SetActive(false);
    PlayOpeningClip(this);
}

void UI_RaceHelp::On_AnimEnd() {
    MyLog::Info("===>UI_RaceHelp On_AnimEnd");
    _animEnd = true;
    RacingScreens::Pulse(_objContinue);
}

void UI_RaceHelp::Btn_Close() {
    // A tap during the clip is dropped, not remembered.
    if (!_animEnd) return;
    SoundMgr::Click();
    Close();
}

void UI_RaceHelp::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objContinue", &UI_RaceHelp::_objContinue);
    f.Method("On_AnimEnd", &UI_RaceHelp::On_AnimEnd);
    f.Method("Btn_Close", &UI_RaceHelp::Btn_Close);
}
