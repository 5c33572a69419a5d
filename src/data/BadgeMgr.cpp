/*
 * Runs the monthly pass on a record that lives inside DataMgr's save, so Init must bind that
 * record before the pass is queried or changed. Wins bring badges in through CheckBadgeWhenWin,
 * TryGradeUp turns them into grades, and purchases lift the grade directly. Claims test the state,
 * set the mark, grant the reward, then request a save and raise events. An absent EventMgr or
 * DataMgr only skips its own step.
 */
#include "data/BadgeMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/StrFormat.h"

namespace {
void RaiseRedPoint() {
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnBadgeRedPointEvent();
}
void RaiseCoinChanged() {
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
}
void RequestSave() {
    if (DataMgr* data = DataMgr::Instance()) data->SaveAtEndOfFrame();
}
}  // namespace

BadgeMgr::BadgeMgr() {
    if (sInstance) throw std::logic_error("===>BadgeMgr Already Exist!");
    sInstance = this;
}

BadgeMgr::~BadgeMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void BadgeMgr::Init() {
    // Points into the DataMgr instance. A server sync assigns the record in place and keeps this
    // address valid, but after DataMgr::Shutdown the pointer dangles until Init binds it again.
    _badgeInfo = &DataMgr::GameData().badgeInfo;
    RollSeason();
    // A record with a purchase time but no tier counts as the lowest tier. This runs after the
    // roll, so it judges the record of the current season.
    if (_badgeInfo->lastBuyTimeMs > 0 && _badgeInfo->vipType <= 0) _badgeInfo->vipType = kVipType1;
}

void BadgeMgr::RollSeason() {
    const MyDateTime now = MyTimeUtils::FromMs(MyTimeUtils::Now());
    BadgeInfo& info = *_badgeInfo;
    // No season was recorded yet: the current month is adopted without a reset, so progress
    // already in the record stays.
    if (info.activeMonth <= 0) {
        info.activeMonth = now.month;
        info.activeYear = now.year;
        TryGradeUp();
        return;
    }
    // Saves from before the year was kept belong to this year.
    const int year = info.activeYear > 0 ? info.activeYear : now.year;
    if (info.activeMonth == now.month && year == now.year) {
        info.activeYear = now.year;
        TryGradeUp();
        return;
    }
    // A new season. The old box's coins wait in the record itself, and the
    // reset and the pending pay-out reach the store in the same save.
    if (!info.claimedExtraBoxReward)
        info.willAccordCoin += std::min(info.extraBadgeCount / 10 * kBadgeRate, kMaxExtraCount);
    // The pay-out has to be computed before this, from the old season's counter: 57 extra badges
    // give 57 / 10 * 100 = 500 coins, the odd 7 being dropped.
    info.Reset();
    info.activeMonth = now.month;
    info.activeYear = now.year;
    if (DataMgr* data = DataMgr::Instance()) data->Save();
}

// Turns a missing table row into -1, so callers can tell "no such grade" from a grade that costs
// 0. A missing ConfigMgr gives -1 too, without a log line.
int BadgeMgr::ExpOf(int grade) const {
    ConfigMgr* config = ConfigMgr::Instance();
    try {
        if (config) return config->GetExp(grade);
    } catch (const std::out_of_range& e) {
        MyLog::Error(e.what());
    }
    return -1;
}

// Spends the grade's cost and carries the rest over: with 13 badges and a cost of 10 the grade
// rises by one and 3 badges remain. A larger backlog waits for the next win or start, as each call
// climbs one grade at most.
void BadgeMgr::TryGradeUp() {
    BadgeInfo& info = *_badgeInfo;
    if (info.grade + 1 > kMaxGrade) return;
    const int exp = ExpOf(info.grade + 1);
    if (exp < 0 || info.badgeCount < exp) return;
    info.grade += 1;
    info.badgeCount -= exp;
}

void BadgeMgr::CheckBadgeWhenWin(int passedLevel, int badgeCount) {
    if (passedLevel < kOpenLevel) return;
    BadgeInfo& info = *_badgeInfo;
    // The grade before the win decides where its badges go. The win that reaches grade 30 still
    // leaves its surplus in badgeCount; later wins fill the extra box, and only for a VIP.
    if (info.grade + 1 <= kMaxGrade) {
        info.badgeCount += badgeCount;
        TryGradeUp();
    } else if (IsVip()) {
        info.extraBadgeCount += badgeCount;
    }
}

bool BadgeMgr::IsOpen() const {
    return DataMgr::GetLevel() >= kOpenLevel;
}

int BadgeMgr::GetNextGradeExp() const {
    if (_badgeInfo->grade + 1 > kMaxGrade) return 0;
    // A missing row (-1) becomes 0 here, which GetGradeProgress then shows as a full bar.
    return std::max(ExpOf(_badgeInfo->grade + 1), 0);
}

float BadgeMgr::GetGradeProgress() const {
    if (_badgeInfo->grade + 1 > kMaxGrade) return 1.0f;
    const int exp = GetNextGradeExp();
    if (exp <= 0) return 1.0f;  // a grade that needs no badges is full, not a division by 0
    return std::clamp(static_cast<float>(_badgeInfo->badgeCount) / static_cast<float>(exp), 0.0f,
                      1.0f);
}

// Each grade has one entry, keyed by its number as text, that holds both marks as bits: 1 for
// free, 2 for VIP, 3 for both. Looking up with find keeps a query from adding entries to the save.
bool BadgeMgr::HasBit(int grade, int bit) const {
    auto it = _badgeInfo->rewardDict.find(std::to_string(grade));
    return it != _badgeInfo->rewardDict.end() && (it->second & bit) != 0;
}

void BadgeMgr::SetBit(int grade, int bit) {
    _badgeInfo->rewardDict[std::to_string(grade)] |= bit;
}

RewardState BadgeMgr::GetFreeState(int grade) const {
    if (GetGrade() < grade) return RewardState::UnFinish;
    return IsFreeClaimed(grade) ? RewardState::Claimed : RewardState::FinishUnClaimed;
}

RewardState BadgeMgr::GetVipState(int grade) const {
    // Without the pass every VIP slot reads as locked, whatever the grade; buying it later opens
    // the slots of grades already reached.
    if (!IsVip() || GetGrade() < grade) return RewardState::UnFinish;
    return IsVipClaimed(grade) ? RewardState::Claimed : RewardState::FinishUnClaimed;
}

bool BadgeMgr::ClaimFreeReward(int grade) {
    return ClaimGradeReward(grade, false);
}

bool BadgeMgr::ClaimVipReward(int grade) {
    return ClaimGradeReward(grade, true);
}

// Shared path of both claims. The state and the table row are checked before anything changes, so
// a refused claim leaves no mark and grants nothing.
bool BadgeMgr::ClaimGradeReward(int grade, bool vip) {
    const RewardState state = vip ? GetVipState(grade) : GetFreeState(grade);
    if (state != RewardState::FinishUnClaimed) {
        MyLog::Info(
            eng::StrFormat("==>状态不对,不可以领取! _rewardState:{0}", RewardStateName(state)));
        return false;
    }
    ConfigMgr* config = ConfigMgr::Instance();
    // The conditional yields a temporary vector that this reference keeps alive to the end of the
    // method; row and rewards below point into it. With no ConfigMgr it is empty, so the range
    // check rejects every grade.
    const auto& rows = config ? config->GetBlockPassConfigs() : std::vector<BlockPassConfig>{};
    if (grade < 0 || static_cast<size_t>(grade) >= rows.size()) {
        MyLog::Error(eng::StrFormat("===>block_pass has no grade {0}", grade));
        return false;
    }
    const BlockPassConfig& row = rows[static_cast<size_t>(grade)];
    // Marked first: a reward that throws half-way is not offered a second time.
    if (vip)
        SetVipClaimed(grade);
    else
        SetFreeClaimed(grade);
    const std::vector<RewardPair>& rewards = vip ? row.vipRewards : row.freeRewards;
    // The shell takes precedence; without it the items are added directly and the coin event is
    // raised here.
    if (App* app = App::Instance()) {
        app->GiveReward(rewards, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
    } else if (UserItemMgr* items = UserItemMgr::Instance()) {
        for (const RewardPair& pair : rewards) items->AddReward(pair);
        RaiseCoinChanged();
    }
    RequestSave();
    RaiseRedPoint();
    return true;
}

// Grade 0 counts as well: a VIP at grade 2 who has claimed nothing gets 3 free + 3 VIP = 6.
int BadgeMgr::GetUnclaimedRewardCount() const {
    int count = 0;
    const int top = std::min(GetGrade(), kMaxGrade);
    for (int g = 0; g <= top; ++g) {
        if (!IsFreeClaimed(g)) ++count;
        if (IsVip() && !IsVipClaimed(g)) ++count;
    }
    return count;
}

bool BadgeMgr::CanClaimExtraBox() const {
    return IsVip() && !_badgeInfo->claimedExtraBoxReward && GetExtraBoxCoin() >= kMaxExtraCount;
}

bool BadgeMgr::ClaimExtraBox() {
    if (!CanClaimExtraBox()) {
        MyLog::Info("===>不可以领取");
        return false;
    }
    _badgeInfo->claimedExtraBoxReward = true;
    // The grant is the fixed cap, even when GetExtraBoxCoin reports more.
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddCoin(kMaxExtraCount);
    RaiseCoinChanged();
    RequestSave();
    RaiseRedPoint();
    return true;
}

int BadgeMgr::PayOutWillAccordCoin() {
    const int coins = _badgeInfo->willAccordCoin;
    if (coins <= 0) return 0;
    // Cleared before the coins are added, so a second call finds nothing pending and returns 0.
    _badgeInfo->willAccordCoin = 0;
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddCoin(coins);
    RaiseCoinChanged();
    RequestSave();
    return coins;
}

int BadgeMgr::VipTypeOfProduct(int productId) {
    switch (productId) {
        case 4001:
            return kVipType1;
        case 4003:
            return kVipType2;
        case 4004:
            return kVipType3;
        default:
            return 0;
    }
}

// The tiers build on each other: type 2 and up add 25 grades, type 3 then also fills everything.
// An unknown product changes nothing, not even the purchase time.
void BadgeMgr::ApplyVipProduct(int productId) {
    const int vipType = VipTypeOfProduct(productId);
    if (vipType == 0) return;
    UpdateBuyTimeMs(vipType);
    if (vipType >= kVipType2) CJVipAddGrade();
    if (vipType == kVipType3) FullGradeAndFillExtraBox();
}

void BadgeMgr::UpdateBuyTimeMs(int vipType) {
    _badgeInfo->lastBuyTimeMs = MyTimeUtils::Now();
    _badgeInfo->vipType = std::max(_badgeInfo->vipType, vipType);
}

void BadgeMgr::CJVipAddGrade() {
    // From grade 3 this gives 28; from grade 10 it stops at 30.
    _badgeInfo->grade = std::min(_badgeInfo->grade + 25, kMaxGrade);
}

void BadgeMgr::FullGradeAndFillExtraBox() {
    _badgeInfo->grade = std::max(_badgeInfo->grade, kMaxGrade);
    // 10000 badges are worth 10000 / 10 * 100 = 100,000 coins, exactly what CanClaimExtraBox asks
    // for. A fuller box keeps its count.
    _badgeInfo->extraBadgeCount = std::max(_badgeInfo->extraBadgeCount, 10000);
}
