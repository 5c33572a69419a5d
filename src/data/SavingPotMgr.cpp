/*
 * Keeps the saving pot's coins and opened stages in the save's own record and answers the screens
 * from it. Init must bind that record before other calls, and Check must run before the window
 * counts as open. Coins then come in through CollectionCoin, and deliveries through
 * OnStagePurchased.
 */
#include "data/SavingPotMgr.h"

#include <algorithm>

#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "engine/core/StrFormat.h"
#include "net/OnlineConfig.h"

SavingPotMgr::SavingPotMgr() {
    sInstance = this;
}

SavingPotMgr::~SavingPotMgr() {
    // A replaced instance that dies late must not clear the pointer to its successor.
    if (sInstance == this) sInstance = nullptr;
}

void SavingPotMgr::Init() {
    _savingPotInfo = &DataMgr::GameData().savingPotInfo;
}

bool SavingPotMgr::InActivity(const OnlineConfig& config) {
    return _window.Check(config.piggyBankID, config.piggyBankStartTime, config.piggyBankEndTime);
}

void SavingPotMgr::Check() {
    const OnlineConfig& config = DontDestroy::onlineConfig();
    if (!InActivity(config)) return;
    // Only a higher id empties the pot; the new id is stored after Reset so the next Check of the
    // same period keeps the coins.
    if (_savingPotInfo->curActivityId < config.piggyBankID) {
        MyLog::Info("===>存钱罐 新一轮活动. 需要清理数据");
        _savingPotInfo->Reset();
        _savingPotInfo->curActivityId = config.piggyBankID;
    }
}

bool SavingPotMgr::activityEnable() const {
    return _window.IsOpen() && DataMgr::GetLevel() >= DontDestroy::onlineConfig().piggyBankStartLv;
}

int SavingPotMgr::GetActivityRestTimeSeconds() const {
    return activityEnable() ? _window.RestSeconds() : 0;
}

void SavingPotMgr::CollectionCoin(int coin) {
    if (!activityEnable()) return;
    _savingPotInfo->coinInPot += coin;
    OnSavingPotChangedEvent.Raise();
}

int SavingPotMgr::GetBuyCount() const {
    // Keeps the count usable as an index: a saved 7 reads as 4.
    return std::clamp(_savingPotInfo->buyCount, 0, kStageCount);
}

int SavingPotMgr::GetNextStageCoin() const {
    const int bought = GetBuyCount();
    // The count is also the next index: with 1 stage bought, kStageArr[1] asks for 6000.
    return bought < kStageCount ? kStageArr[bought] : -1;
}

bool SavingPotMgr::HasRedPoint() const {
    if (_savingPotInfo->dailyOpendSavingPot) return false;
    const int next = GetNextStageCoin();
    return next >= 0 && GetCoinInPot() >= next;
}

int SavingPotMgr::StageOfProduct(int productId) {
    // 9003 gives 3, while 9000 gives 0 and 9005 gives 5, which is turned into 0.
    const int stage = productId - kFirstStageProduct + 1;
    return stage >= 1 && stage <= kStageCount ? stage : 0;
}

void SavingPotMgr::OnStagePurchased(int productId) {
    const int stage = StageOfProduct(productId);
    if (stage == 0) return;
    if (_savingPotInfo->buyCount >= stage)
        MyLog::Info(eng::StrFormat("===>存钱罐 stage {0} already open", stage));
    _savingPotInfo->buyCount = std::max(_savingPotInfo->buyCount, stage);
    OnSavingPotChangedEvent.Raise();
}
