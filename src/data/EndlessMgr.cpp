#include "data/EndlessMgr.h"

#include <stdexcept>

#include "config/ConfigMgr.h"
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/StrFormat.h"
#include "net/OnlineConfig.h"

EndlessMgr::EndlessMgr() {
    if (sInstance) throw std::logic_error("===>EndlessMgr Already Exist!");
    sInstance = this;
}

EndlessMgr::~EndlessMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void EndlessMgr::Init() {
    _endlessInfo = &DataMgr::GameData().endlessInfo;
}

bool EndlessMgr::InActivity(const OnlineConfig& config) {
    return _window.Check(config.endlessTeasureID, config.endlessTeasureStartTime,
                         config.endlessTeasureEndTime);
}

void EndlessMgr::Check() {
    const OnlineConfig& config = DontDestroy::onlineConfig();
    if (!InActivity(config)) return;
    if (_endlessInfo->curActivityId < config.endlessTeasureID) {
        _endlessInfo->Reset();
        _endlessInfo->curActivityId = config.endlessTeasureID;
    }
}

bool EndlessMgr::activityEnable() const {
    return _window.IsOpen() &&
           DataMgr::GetLevel() >= DontDestroy::onlineConfig().endlessTeasureStartLv;
}

int EndlessMgr::GetActivityRestTimeSeconds() const {
    return activityEnable() ? _window.RestSeconds() : 0;
}

const std::vector<EndlessItemData>& EndlessMgr::Rows() const {
    static const std::vector<EndlessItemData> none;
    ConfigMgr* config = ConfigMgr::Instance();
    return config ? config->allEndlessData : none;
}

const EndlessItemData* EndlessMgr::GetNextStep() const {
    const auto& rows = Rows();
    const int next = _endlessInfo->claimedCount;
    if (next < 0 || static_cast<size_t>(next) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(next)];
}

bool EndlessMgr::HasClaimable() const {
    if (!activityEnable()) return false;
    const EndlessItemData* next = GetNextStep();
    return next && (!next->IsIAPItem() || _endlessInfo->IsPurchased(next->productId));
}

RewardState EndlessMgr::GetStepState(const EndlessItemData& step) const {
    const int claimed = _endlessInfo->claimedCount;
    if (step.endlessId <= claimed) return RewardState::Claimed;
    if (step.endlessId != claimed + 1) return RewardState::UnFinish;
    if (!step.IsIAPItem() || _endlessInfo->IsPurchased(step.productId))
        return RewardState::FinishUnClaimed;
    return RewardState::UnFinish;
}

bool EndlessMgr::ClaimNextStep() {
    if (!HasClaimable()) return false;
    const EndlessItemData& step = *GetNextStep();
    IncreaseClaimedCount();
    if (UserItemMgr* items = UserItemMgr::Instance())
        for (const RewardPair& pair : step.rewardList) items->AddReward(pair);
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    if (DataMgr* data = DataMgr::Instance()) data->SaveAtEndOfFrame();
    ExecuteOnEndlessRedPointEvent();
    return true;
}

bool EndlessMgr::OnProductDelivered(int productId) {
    const EndlessItemData* next = GetNextStep();
    if (_endlessInfo->IsPurchased(productId) || !next || next->productId != productId) {
        // The goods came with the delivery; the chain waits for its own next step.
        MyLog::Info(
            eng::StrFormat("===>endless {0} is not the next step, chain unchanged", productId));
        return false;
    }
    PurchaseProduct(productId);
    IncreaseClaimedCount();
    ExecuteOnEndlessRedPointEvent();
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    return true;
}
