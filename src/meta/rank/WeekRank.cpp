/*
 * Drives the weekly board, where _reqType 0 means this week and 1 last week. Start and the toggle
 * set the state, refresh the labels, hide the own row and then request data. Post picks the
 * request by the choice's week, and the own row is kept in a separate slot for each week, so
 * switching doesn't mix them.
 */
#include "meta/rank/WeekRank.h"

#include "assets/SoundMgr.h"
#include "core/MyTimeUtils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/UI_RankDialog.h"
#include "net/MyHttp.h"
#include "platform/HeadMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void WeekRank::Start() {
    // The player's province is read first because the starting board is derived from it. Without a
    // HeadMgr it is empty.
    _myProvince = HeadMgr::Instance() ? HeadMgr::Instance()->GetProvince() : std::string();
    _curProvince = RankRules::WeekStartProvince(_myProvince);
    ShowProvince();
    _reqType = 0;
    UpdateToggleLabel();
    HideMe();
    ReqRankData();
    // The difference is in milliseconds; the division drops the fraction, so 90500 ms becomes 90
    // seconds.
    _restTimeSeconds = static_cast<int>((MyTimeUtils::GetWeekEnd() - MyTimeUtils::Now()) / 1000);
    UpdateRestTime();
}

// Takes off at most one second per frame and carries the rest over: after 2.5 seconds in one
// frame, 1.5 remain and the next frame takes another. Unscaled time keeps the countdown
// independent of the game's time scale.
void WeekRank::Update() {
    if (_restTimeSeconds <= 0) return;
    _elapsedTime += eng::Time::unscaledDeltaTime();
    if (_elapsedTime < 1) return;
    --_restTimeSeconds;
    _elapsedTime -= 1;
    UpdateRestTime();
}

void WeekRank::UpdateRestTime() {
    if (!_lbRestTime) return;
    _lbRestTime->SetText(_reqType == 1 ? RankRules::LastWeekRangeText(MyTimeUtils::Now())
                                       : RankRules::RestTimeText(_restTimeSeconds));
}

void WeekRank::UpdateToggleLabel() {
    if (_lbToggle) _lbToggle->SetText(_reqType == 1 ? "返回本周排行" : "查看上周排行");
}

void WeekRank::HideTip() {
    UIMgr* ui = UIMgr::Instance();
    if (auto* dialog = ui ? ui->GetPanel<UI_RankDialog>(UIConfig::UI_RankDialog) : nullptr)
        dialog->HideBoxTip();
}

void WeekRank::BeforeProvincePicker() {
    HideTip();
}

void WeekRank::Btn_ToggleRank() {
    SoundMgr::Click();
    HideTip();
    // Flips 0 to 1 and back; this must precede the label updates and the request, which depend on
    // it.
    _reqType = 1 - _reqType;
    UpdateToggleLabel();
    UpdateRestTime();
    HideMe();
    ReqRankData();
}

void WeekRank::Post(const Choice& choice, std::function<void(bool, RankDataPtr)> callback) {
    MyHttp* http = MyHttp::Instance();
    if (!http) return callback(false, nullptr);
    if (choice.reqType == 1)
        http->GetLastWeeklyRankData(choice.province, std::move(callback));
    else
        http->GetWeeklyRankData(choice.province, std::move(callback));
}

// The slot follows the choice passed in, not the current _reqType. Null means the own row isn't
// kept for that province; otherwise an empty slot is created, and the pointer refers to this
// object's own member.
RankItemData* WeekRank::SelfRowSlot(const Choice& choice) {
    if (!RankRules::WeekKeepsSelfRow(_myProvince, choice.province)) return nullptr;
    auto& slot = choice.reqType == 1 ? _myLastWeekRankData : _myRankData;
    if (!slot) slot.emplace();
    return &*slot;
}

const RankItemData* WeekRank::ShownSelfRow() const {
    const auto& slot = _reqType == 1 ? _myLastWeekRankData : _myRankData;
    return slot ? &*slot : nullptr;
}

std::string WeekRank::PlaceText(const RankItemData& me) const {
    return RankRules::WeekPlaceText(_myProvince, me.rank);
}

void WeekRank::Describe(eng::ComponentFields& f) {
    RankPage::Describe(f);
    f.Add("_lbToggle", &WeekRank::_lbToggle);
    f.Add("_lbRestTime", &WeekRank::_lbRestTime);
    f.Method("Btn_ToggleRank", &WeekRank::Btn_ToggleRank);
}
