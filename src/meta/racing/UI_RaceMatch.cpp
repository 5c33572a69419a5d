/*
 * Stages the match in a fixed order: OnShow hides the heads and starts the clip, the clip's end
 * calls OnAnimEnd, and that shuffles the opponents and starts Reveal. Reveal pops the heads in
 * beside a running count and finally sets _allAnimEnd, without which Btn_Continue does nothing.
 * Btn_Continue joins the race and opens the board.
 */
#include "meta/racing/UI_RaceMatch.h"

#include <memory>

#include "assets/SoundMgr.h"
#include "core/ListExt.h"
#include "core/MyLog.h"
#include "data/RacingMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/racing/RaceHead.h"
#include "meta/racing/RacingDialogs.h"
#include "meta/racing/RacingScreens.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_RaceMatch::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // A reveal left over from an earlier show would otherwise go on popping in heads that are
    // hidden below.
    StopAllRoutines();
    _allAnimEnd = false;
    if (_objContinue) {
        eng::DOKill(_objContinue->transform());
        _objContinue->SetActive(false);
    }
    if (_lbCount) {
        // Reaches the running count because Reveal makes the label that tween's target.
        eng::DOKill(_lbCount);
        _lbCount->SetText(eng::StrFormat("0/{0}", kRacers));
    }
    // Rebuilt from the layout on each show; children without a RaceHead are passed over and keep
    // their state.
    _opponents.clear();
    if (_rtOpponentParent)
        for (size_t i = 0; i < _rtOpponentParent->childCount(); ++i) {
            auto* head = _rtOpponentParent->GetChild(i)->gameObject()->GetComponent<RaceHead>();
            if (!head) continue;
            head->InitAsOpponent();
            eng::DOKill(head->transform());
            head->gameObject()->SetActive(false);
            _opponents.push_back(head);
        }
    if (_playerHead) {
        _playerHead->InitAsPlayer();
        eng::DOKill(_playerHead->transform());
        _playerHead->gameObject()->SetActive(false);
    }
    PlayOpeningClip(this);
}

void UI_RaceMatch::OnAnimEnd() {
    MyLog::Info("===>OnAnimEnd Called!");
    // Changes the order of appearance, not who appears: each head still comes up once.
    Common::ListExt::Shuffle(_opponents);
    StartRoutine(Reveal());
}

eng::Routine UI_RaceMatch::Reveal() {
    if (_playerHead) RacingScreens::PopIn(_playerHead->transform());
    if (_lbCount) {
        // Getter and setter share this counter, and the tween keeps it alive through their
        // captures. The label is held weakly, since it may be destroyed before the count ends.
        auto count = std::make_shared<int>(0);
        eng::Weak<eng::Text> label(_lbCount);
        // The count lasts 0.1 s per opponent, the same pace as the loop below, so both end
        // together. With 20 heads that is 2 s, or 50 racers a second.
        eng::Tween::To<int>([count] { return *count; },
                            [count, label](const int& v) {
                                *count = v;
                                if (label) label->SetText(eng::StrFormat("{0}/{1}", v, kRacers));
                            },
                            kRacers, static_cast<float>(_opponents.size()) * 0.1f)
            ->SetEase(eng::Ease::Linear)
            ->SetTarget(_lbCount);
    }
    for (RaceHead* head : _opponents) {
        RacingScreens::PopIn(head->transform());
        co_await eng::WaitSeconds(0.1f);
    }
    // Comes after the wait that follows the last head; with no opponents the panel unlocks at
    // once.
    RacingScreens::Pulse(_objContinue);
    _allAnimEnd = true;
}

void UI_RaceMatch::Btn_Continue() {
    if (!_allAnimEnd) return;
    SoundMgr::Click();
    MyLog::Info("匹配成功,开始活动");
    // JoinIn runs before newState is read below, so the board gets the state as it stands after
    // joining.
    if (RacingMgr* racing = RacingMgr::Instance()) racing->JoinIn();
    if (HomePage* page = UI_HomePanel::LiveHomePage()) page->HideRacingRedPoint();
    UIMgr::Instance()->AsyncOpenPanel(
        UIConfig::UI_RacingUnderWay,
        std::make_shared<PanelData<int>>(RacingMgr::raceInfo().newState));
    Close();
}

void UI_RaceMatch::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbCount", &UI_RaceMatch::_lbCount);
    f.Add("_playerHead", &UI_RaceMatch::_playerHead);
    f.Add("_rtOpponentParent", &UI_RaceMatch::_rtOpponentParent);
    f.Add("_objContinue", &UI_RaceMatch::_objContinue);
    f.Method("OnAnimEnd", &UI_RaceMatch::OnAnimEnd);
    f.Method("Btn_Continue", &UI_RaceMatch::Btn_Continue);
}
