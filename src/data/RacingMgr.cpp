/*
 * Runs the daily race as a streak of wins kept in the save's RaceInfo. JoinIn starts a race, and
 * LogWinData or LogFailData only note a level's result in newState. The result reaches winCount
 * later, through DoNormalCalculateInRacingUnderway or, if the game ended first, through Check at
 * boot. Check also decides which state the caller sees and clears the record for a new day or
 * after the cooldown.
 */
#include "data/RacingMgr.h"

#include <stdexcept>

#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"

RacingMgr::RacingMgr() {
    if (sInstance) throw std::logic_error("===>RacingMgr already exists!");
    sInstance = this;
}

RacingMgr::~RacingMgr() {
    if (sInstance == this) sInstance = nullptr;
}

RaceInfo& RacingMgr::raceInfo() {
    return DataMgr::GameData().raceInfo;
}

bool RacingMgr::IsOpen() const {
    return DataMgr::GetLevel() >= DontDestroy::onlineConfig().waterRacingStartLevel;
}

NewRaceState RacingMgr::Check(From from) {
    RaceInfo& r = raceInfo();
    if (!MyTimeUtils::IsToday(r.lastJoinTimeMs)) {
        // A result still pending from an earlier day is dropped with the rest, and the day's tries
        // start again from 0.
        r.Reset(true);
        return NewRaceState::Reset;
    }
    if (r.finished) return NewRaceState::Finished;
    if (from == From::Boot) {
        // The last run ended with a result nobody saw: it counts now.
        if (r.newState == kNextIsFail) {
            // LogFailData has already stamped the time of the loss, so later checks can measure
            // the cooldown from it.
            r.winCount = 0;
            r.newState = 0;
            return NewRaceState::CD;
        }
        if (r.newState == kNextIsWin) {
            r.winCount += 1;
            r.newState = 0;
            if (r.winCount < kSteps) return NewRaceState::UnderWay;
            MyLog::Info("==>[RacingMgr::Init] 水上竞速奖励!");
            // The same prize as the prize screen's, so the finished notice
            // and the coins agree.
            PayPrize();
            return NewRaceState::Finished;
        }
    }
    if (r.lastJoinTimeMs <= 0) return NewRaceState::Reset;
    // A loss not shown yet keeps the race board up until it is.
    if (r.lastFailedTimeMs <= 0 || r.newState == kNextIsFail) return NewRaceState::UnderWay;
    if (MyTimeUtils::Now() - r.lastFailedTimeMs < kRaceCDTimeMs) return NewRaceState::CD;
    // The cooldown is over: streak and loss time are cleared, but dailyTryCount stays because it
    // is still the same day.
    r.Reset(false);
    return NewRaceState::Reset;
}

void RacingMgr::JoinIn() {
    // winCount, newState and finished are not touched here; they are cleared by the Reset calls in
    // Check.
    RaceInfo& r = raceInfo();
    r.lastJoinTimeMs = MyTimeUtils::Now();
    r.lastFailedTimeMs = 0;
    r.interrupt = false;
    r.dailyTryCount += 1;
    r.ResetPersonList();
    MyPlatformUtils::KDReport1("water_racing_jion");
}

namespace {
// A result counts only for a race of today that is still running.
bool RaceRunsToday(const RacingMgr& mgr, const RaceInfo& r) {
    return mgr.IsOpen() && !r.finished && !r.interrupt && MyTimeUtils::IsToday(r.lastJoinTimeMs) &&
           r.lastFailedTimeMs <= 0;
}
}  // namespace

void RacingMgr::LogWinData() {
    RaceInfo& r = raceInfo();
    if (!RaceRunsToday(*this, r)) return;
    r.newState = kNextIsWin;
    // The win is not in winCount yet, so the report adds it.
    KDReport::ReportRacingWin(r.winCount + 1);
}

void RacingMgr::LogFailData() {
    RaceInfo& r = raceInfo();
    if (!RaceRunsToday(*this, r)) return;
    r.newState = kNextIsFail;
    // This stamp makes RaceRunsToday false, so further results are ignored until the next JoinIn
    // clears it. winCount keeps the lost streak until the loss is counted.
    r.lastFailedTimeMs = MyTimeUtils::Now();
    r.interrupt = true;
    KDReport::ReportRacingFail(r.winCount);
}

void RacingMgr::DoNormalCalculateInRacingUnderway() {
    RaceInfo& r = raceInfo();
    if (r.newState == kNextIsFail)
        r.winCount = 0;
    else if (r.newState == kNextIsWin)
        r.winCount += 1;
    // Cleared so that the next boot check does not count the same result again.
    r.newState = 0;
}

void RacingMgr::FinishRacing() {
    raceInfo().finished = true;
    raceInfo().totalFinishedCount += 1;
}

int RacingMgr::GetPrizeCoins() {
    const int rest = raceInfo().GetRestPerson(kSteps);
    // The pot is split evenly among the racers left and rounded down: with 12 left, each gets
    // kPrizeCoins / 12.
    return rest > 0 ? kPrizeCoins / rest : 0;
}

int RacingMgr::PayPrize() {
    // Worked out before FinishRacing raises totalFinishedCount: if the field still has to be
    // drawn, that count decides whether it is the first race's.
    const int coins = GetPrizeCoins();
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddCoin(coins);
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    FinishRacing();
    if (DataMgr* data = DataMgr::Instance()) data->SaveAtEndOfFrame();
    return coins;
}

int RacingMgr::GetWinningStreak() const {
    const RaceInfo& r = raceInfo();
    // A loss sets interrupt, so the streak reads 0 at once, even while winCount still holds the
    // old value.
    if (!IsOpen() || r.finished || r.interrupt || r.lastJoinTimeMs <= 0) return 0;
    return r.winCount;
}

void RacingMgr::ResetForTest() {
    RaceInfo& r = raceInfo();
    // Leaves the day's tries, the finished total and the drawn field as they are.
    r.lastJoinTimeMs = r.lastFailedTimeMs = 0;
    r.finished = r.interrupt = false;
    r.winCount = r.newState = 0;
}
