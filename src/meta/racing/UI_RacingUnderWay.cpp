/*
 * Shows the race board and plays out a pending result on it. OnShow returns the heads to their
 * layout places, moves them to the step already reached, and then either unlocks the buttons or
 * starts the win or fail motion after half a second. During that motion the stored win count is
 * still the old one. The last opponent to land calls OnAllAnimEnd, which has RacingMgr do its
 * calculation, reads the count again and unlocks the buttons.
 */
#include "meta/racing/UI_RacingUnderWay.h"

#include <algorithm>
#include <memory>

#include "assets/SoundMgr.h"
#include "core/ListExt.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/MyUtils.h"
#include "data/RacingMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/racing/RaceHead.h"
#include "ui/UIConfig.h"
#include "ui/UIFrameAnim.h"
#include "ui/UIMgr.h"

// A pending result, won or lost, counts as one more step, because the stored count does not
// include it yet: with 3 wins stored, a pending result gives 4 and none gives 3. The racers left
// are looked up for that same step.
UI_RacingUnderWay::TopNumbers UI_RacingUnderWay::NumbersFor(RaceInfo& info, int result) {
    TopNumbers n;
    n.steps = info.winCount + (result == RacingMgr::kNextIsWin || result == RacingMgr::kNextIsFail);
    n.racers = info.GetRestPerson(n.steps);
    return n;
}

void UI_RacingUnderWay::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    auto data = DataAs<PanelData<int>>();
    // The value is RacingMgr's newState, passed on by RacingScreens::OpenFor or UI_RaceMatch; it
    // is 0 if no data came.
    _result = data ? data->value : 0;
    // TimeRoutine has no exit of its own, so without this each show would add another one.
    StopAllRoutines();
    _enterAnimEnd = false;
    PlaceBeginButton();
    _todayEndTimeMs = MyTimeUtils::GetTodayEnd();
    SetBeginVisible(false);
    ResetHeads();

    // Clamped so that the index stays within the anchors the board is laid out for.
    const int w = std::clamp(RacingMgr::raceInfo().winCount, 0, kAnchorCount - 1);
    eng::Transform *start = Anchor(0), *here = Anchor(w);
    // Carries each head's offset from anchor 0 over to anchor w: a head 20 units to the right of
    // the first anchor ends up 20 units, in local terms, to the right of the other. ResetHeads has
    // to come first, or the shift would add to that of an earlier show.
    if (start && here)
        for (auto& [head, laidOut] : _laidOut)
            head->transform()->SetPosition(
                here->TransformPoint(start->InverseTransformPoint(head->transform()->position())));

    if (_result == RacingMgr::kNextIsFail) {
        MyBehaviourExt::DelayRun(this, 0.5f, [this] { PlayFailAnim(); });
        ShowTopPanel(false);
    } else if (_result == RacingMgr::kNextIsWin) {
        MyBehaviourExt::DelayRun(this, 0.5f, [this] { PlayWinAnim(); });
        ShowTopPanel(true);
    } else {
        // No result is pending, so no motion will run to unlock the buttons later.
        _enterAnimEnd = true;
        SetBeginVisible(true);
        ShowTopPanel(true);
    }
    // Started after ShowTopPanel has set _isNormal, which the routine tests before it writes the
    // time.
    StartRoutine(TimeRoutine());
}

void UI_RacingUnderWay::PlaceBeginButton() {
    if (!_rtBegin) return;
    float y = -583;
    if (MyUtils::IsLiuhaiping()) {
        // Screen height in units of a canvas 720 wide: 1080 by 2400 gives a factor of 1.5 and a
        // height of 1600, which the next step maps to y = -680. A height of 1381 maps to -625.
        const float canvasHeight = static_cast<float>(MyUtils::ScreenHeight()) /
                                   (static_cast<float>(MyUtils::ScreenWidth()) / 720.0f);
        y = MyUtils::Remap(canvasHeight, 1381, 1600, -625, -680);
    }
    _rtBegin->SetAnchoredPosition({0, y});
}

void UI_RacingUnderWay::ResetHeads() {
    // Heads of an earlier show may have climbed, fallen or vanished: every
    // show starts from the layout's places.
    if (_laidOut.empty()) {
        // Recorded once, on the first show, while the heads still stand where the layout put them.
        // Later shows reuse these places.
        if (_rtOpponentParent)
            for (size_t i = 0; i < _rtOpponentParent->childCount(); ++i)
                if (auto* head =
                        _rtOpponentParent->GetChild(i)->gameObject()->GetComponent<RaceHead>())
                    _laidOut.emplace_back(head, head->transform()->localPosition());
        if (_playerHead)
            _laidOut.emplace_back(_playerHead, _playerHead->transform()->localPosition());
    }
    _opponents.clear();
    for (auto& [head, laidOut] : _laidOut) {
        // Running tweens are killed before the position and scale are restored, since they would
        // move the head away again.
        eng::DOKill(head->transform());
        head->transform()->SetLocalPosition(laidOut);
        head->transform()->SetLocalScale(eng::Vec3::One());
        head->gameObject()->SetActive(true);
        // The player's head shares the list for the sake of its place, but stays out of
        // _opponents, which is shuffled and split into climbers and fallers. Opponents draw a new
        // look on each show.
        if (head == _playerHead) {
            head->InitAsPlayer();
        } else {
            head->InitAsOpponent();
            _opponents.push_back(head);
        }
    }
}

// An index outside the array gives null, and RaceHeadAnimTo then lets the head end where it began.
eng::Transform* UI_RacingUnderWay::Anchor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _rtLevelArray.size()) return nullptr;
    return _rtLevelArray[static_cast<size_t>(index)];
}

// Each anchor is expected to have children fall_0, fall_1 and fall_2, the places where dropped
// heads land. With no anchor the result is null and RaceHeadFallTo uses the head's own position.
eng::Transform* UI_RacingUnderWay::LandingSpot(int anchor, int k) const {
    eng::Transform* a = Anchor(anchor);
    return a ? a->Find("fall_" + std::to_string(k)) : nullptr;
}

// Besides choosing the header, this stores the flag that makes TimeRoutine update or skip the
// countdown.
void UI_RacingUnderWay::ShowTopPanel(bool normal) {
    _isNormal = normal;
    if (_objNormalTop) _objNormalTop->SetActive(normal);
    if (_objFailTop) _objFailTop->SetActive(!normal);
    const TopNumbers n = NumbersFor(RacingMgr::raceInfo(), _result);
    if (_lbRacers) _lbRacers->SetText(std::to_string(n.racers) + "/100");
    if (_lbSteps)
        _lbSteps->SetText(std::to_string(n.steps) + "/" + std::to_string(RacingMgr::kSteps));
}

eng::Routine UI_RacingUnderWay::TimeRoutine() {
    while (true) {
        if (_isNormal && _lbTime) {
            // Worked out from the clock on each pass, so late wake-ups don't add up.
            const int64_t left = (_todayEndTimeMs - MyTimeUtils::Now()) / 1000;
            _lbTime->SetText(MyTimeUtils::FormatSeconds_ForActivity(static_cast<int>(left)));
        }
        co_await eng::WaitRealSeconds(1);
    }
}

// The player sets off at once and the first climbing opponent half a second later. The win count
// is still the old one here, so w to w + 1 is the step just won.
void UI_RacingUnderWay::PlayWinAnim() {
    const int w = RacingMgr::raceInfo().winCount;
    if (_playerHead) RaceHeadAnimTo(0, _playerHead, w, w + 1, nullptr);
    ClimbAndFallOpponents(w);
}

void UI_RacingUnderWay::PlayFailAnim() {
    const int w = RacingMgr::raceInfo().winCount;
    ClimbAndFallOpponents(w);
    // The same split as in ClimbAndFallOpponents, so the player falls after the climbers have set
    // off and before the other fallers: with 10 opponents, climbers start at 0.5 to 1.1 s, the
    // player at 1.2 s and the fallers from 1.7 s.
    const int kept = std::max(0, static_cast<int>(_opponents.size()) - 3);
    if (_playerHead)
        RaceHeadFallTo(0.5f + 0.1f * static_cast<float>(kept), _playerHead,
                       LandingSpot(w, eng::Random::Range(0, 3)), nullptr);
}

// The last three of the shuffled list fall and the others climb. With 10 opponents, 7 climb and
// the rest fall at 1.7, 1.8 and 1.9 s, onto fall_0, fall_1 and fall_2. With three or fewer, all of
// them fall.
void UI_RacingUnderWay::ClimbAndFallOpponents(int from) {
    Common::ListExt::Shuffle(_opponents);
    const int count = static_cast<int>(_opponents.size());
    const int kept = std::max(0, count - 3);
    for (int i = 0; i < kept; ++i)
        RaceHeadAnimTo(0.5f + 0.1f * static_cast<float>(i), _opponents[static_cast<size_t>(i)],
                       from, from + 1, nullptr);
    for (int i = kept; i < count; ++i) {
        std::function<void()> done;
        // All moves take equally long, so the head that starts last also lands last, and it alone
        // reports the end.
        if (i == count - 1) done = [this] { OnAllAnimEnd(); };
        RaceHeadFallTo(1.0f + 0.1f * static_cast<float>(i), _opponents[static_cast<size_t>(i)],
                       LandingSpot(from, i - kept), std::move(done));
    }
    // With no opponent to report the end, the buttons would otherwise stay locked.
    if (count == 0) OnAllAnimEnd();
}

void UI_RacingUnderWay::RaceHeadAnimTo(float delay, RaceHead* head, int from, int to,
                                       std::function<void()> callback) {
    eng::Transform *a = Anchor(from), *b = Anchor(to);
    // The target is worked out now, from the place the head holds before its delay. With an anchor
    // missing the head arcs back to that place.
    eng::Vec3 end = head->transform()->position();
    if (a && b) end = b->TransformPoint(a->InverseTransformPoint(end));
    MoveAlong(delay, head, end, std::move(callback));
}

void UI_RacingUnderWay::RaceHeadFallTo(float delay, RaceHead* head, eng::Transform* target,
                                       std::function<void()> callback) {
    const eng::Vec3 end = target ? target->position() : head->transform()->position();
    eng::Weak<UI_RacingUnderWay> self(this);
    eng::Weak<RaceHead> fallen(head);
    // On landing the head begins to vanish first, then the caller's callback runs; neither waits
    // for the shrinking to finish.
    MoveAlong(delay, head, end, [self, fallen, callback = std::move(callback)] {
        if (self && fallen) self->PlayDismissAnim(fallen.Get());
        if (callback) callback();
    });
}

void UI_RacingUnderWay::MoveAlong(float delay, RaceHead* head, eng::Vec3 end,
                                  std::function<void()> callback) {
    eng::Transform* t = head->transform();
    // The arc is laid out in canvas units; the canvas may be scaled.
    const float lift = kArcHeight * (t->parent() ? t->parent()->lossyScale().y : 1.0f);
    // Shared because one step of the sequence fills it in and the curve reads it later, after this
    // method has returned.
    auto start = std::make_shared<eng::Vec3>();
    auto factor = std::make_shared<float>(0.0f);
    eng::Weak<eng::Transform> moved(t);
    auto curve = eng::Tween::To<float>(
        [factor] { return *factor; },
        [factor, moved, start, end, lift](const float& v) {
            *factor = v;
            // Both inner control points are raised by the same lift, so the path rises and falls
            // evenly. At v = 0.5 they carry three quarters of the weight, so the head is 0.75 of
            // the lift above the midpoint.
            const eng::Vec3 up{0, lift, 0};
            if (eng::Transform* m = moved.Get())
                m->SetPosition(eng::BezierPoint(*start, *start + up, end + up, end, v));
        },
        1.0f, kMoveSeconds);
    curve->SetEase(eng::Ease::InOutQuad);
    auto seq = eng::Tween::Sequence();
    // The order matters: wait, note the start position, travel, then call back. Noting the
    // position before the wait would miss a move made in the meantime.
    seq->AppendInterval(delay);
    // The curve starts where the head is when it sets off.
    seq->AppendCallback([start, moved] {
        if (eng::Transform* m = moved.Get()) *start = m->position();
    });
    seq->Append(curve);
    if (callback) seq->AppendCallback(std::move(callback));
    // Lets the DOKill in ResetHeads end the whole sequence, its delay included.
    seq->SetTarget(t);
}

void UI_RacingUnderWay::PlayDismissAnim(RaceHead* head) {
    eng::Transform* t = head->transform();
    eng::Weak<eng::GameObject> g(head->gameObject());
    // The head is hidden, not destroyed, because the next show uses it again.
    eng::DOScale(t, 0.0f, 0.2f)->OnComplete([g] {
        if (g) g->SetActive(false);
    });
    if (!_pfDismiss) return;
    // Placed under the panel and not under the head, whose scale is shrinking to zero.
    eng::GameObject* fx = _pfDismiss->Instantiate(transform());
    if (!fx) return;
    fx->transform()->SetPosition(t->position());
    auto* frames = fx->GetComponent<UIFrameAnim>();
    // Without a UIFrameAnim nothing would ever end the effect, so it is removed at once.
    if (!frames) {
        eng::Engine::Destroy(fx);
        return;
    }
    // Held weakly, as the effect may already have been destroyed when its frames run out.
    eng::Weak<eng::GameObject> effect(fx);
    frames->PlayAnim(0.06f, [effect] {
        if (effect) eng::Engine::Destroy(effect.Get());
    });
}

void UI_RacingUnderWay::OnAllAnimEnd() {
    MyLog::Info("===>All Win Anim End!");
    RacingMgr* racing = RacingMgr::Instance();
    // Has to run before winCount is read, as the branches below judge the count after this result.
    // Reaching kSteps opens the win panel, a lower count above zero offers the next level, and
    // zero leaves the begin button hidden.
    if (racing) racing->DoNormalCalculateInRacingUnderway();
    const int wins = RacingMgr::raceInfo().winCount;
    if (wins >= RacingMgr::kSteps) {
        SetBeginVisible(false);
        UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_RacingWin, nullptr);
    } else if (wins > 0) {
        SetBeginVisible(true);
    } else {
        MyLog::Info("===>准备显示失败相关信息!");
        SetBeginVisible(false);
    }
    // Set in all three cases, so the panel can be closed even when the begin button is hidden.
    _enterAnimEnd = true;
}

void UI_RacingUnderWay::SetBeginVisible(bool visible) {
    if (_rtBegin) _rtBegin->gameObject()->SetActive(visible);
}

void UI_RacingUnderWay::Btn_Begin() {
    // Like the other two buttons, this one waits for the motion to end, because the pending result
    // is settled in OnAllAnimEnd.
    if (!_enterAnimEnd) {
        MyLog::Info("===>等待动画执行...1");
        return;
    }
    if (HomePage* page = UI_HomePanel::LiveHomePage()) page->Btn_Play();
}

void UI_RacingUnderWay::Btn_Close() {
    if (!_enterAnimEnd) {
        MyLog::Info("===>等待动画执行...2");
        return;
    }
    SoundMgr::Click();
    Close();
}

void UI_RacingUnderWay::Btn_Help() {
    if (!_enterAnimEnd) {
        MyLog::Info("===>等待动画执行...3");
        return;
    }
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_RaceHelp, nullptr);
}

void UI_RacingUnderWay::OnClose() {
    UIPanel::OnClose();
    // Marks the item as done and then lets go of it, so a later close doesn't mark the same one
    // again.
    if (closeAAItem) closeAAItem->isOk = true;
    closeAAItem = nullptr;
}

void UI_RacingUnderWay::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfDismiss", &UI_RacingUnderWay::_pfDismiss);
    f.Add("_rtLevelArray", &UI_RacingUnderWay::_rtLevelArray);
    f.Add("_rtOpponentParent", &UI_RacingUnderWay::_rtOpponentParent);
    f.Add("_playerHead", &UI_RacingUnderWay::_playerHead);
    f.Add("_rtBegin", &UI_RacingUnderWay::_rtBegin);
    f.Add("_objNormalTop", &UI_RacingUnderWay::_objNormalTop);
    f.Add("_objFailTop", &UI_RacingUnderWay::_objFailTop);
    f.Add("_lbSteps", &UI_RacingUnderWay::_lbSteps);
    f.Add("_lbRacers", &UI_RacingUnderWay::_lbRacers);
    f.Add("_lbTime", &UI_RacingUnderWay::_lbTime);
    f.Method("Btn_Begin", &UI_RacingUnderWay::Btn_Begin);
    f.Method("Btn_Close", &UI_RacingUnderWay::Btn_Close);
    f.Method("Btn_Help", &UI_RacingUnderWay::Btn_Help);
}
