/*
 * Walks the player along the rows of the config's endless table, with claimedCount in the save as
 * both the number of steps done and the index of the next row. Init has to bind the save record
 * before anything else here runs. Check then refreshes the window, restarts the chain for a newer
 * activity id and skips steps already paid for. After that the count moves through ClaimNextStep
 * for free steps and OnProductDelivered for paid ones, and both save and raise the red point.
 */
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

// Besides answering, this updates _window, which activityEnable and the rest time read afterwards.
bool EndlessMgr::InActivity(const OnlineConfig& config) {
    return _window.Check(config.endlessTeasureID, config.endlessTeasureStartTime,
                         config.endlessTeasureEndTime);
}

void EndlessMgr::Check() {
    const OnlineConfig& config = DontDestroy::onlineConfig();
    if (!InActivity(config)) return;
    if (_endlessInfo->curActivityId < config.endlessTeasureID) {
        // Reset empties purchasedList as well as the count. Old purchases left in it would make
        // CountBoughtSteps skip the same products in the new chain. The id is stored next, so
        // later checks with this id keep the progress.
        _endlessInfo->Reset();
        _endlessInfo->curActivityId = config.endlessTeasureID;
    }
    CountBoughtSteps();
}

void EndlessMgr::CountBoughtSteps() {
    // A bought step is claimed by its purchase, whose goods came with the
    // delivery: a record that holds the purchase but not the count moves on
    // past it instead of offering the step's list a second time.
    for (const EndlessItemData* next = GetNextStep();
         next && next->IsIAPItem() && _endlessInfo->IsPurchased(next->productId);
         next = GetNextStep()) {
        MyLog::Info(eng::StrFormat("===>endless step {0} was bought: counted", next->endlessId));
        IncreaseClaimedCount();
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
    // With three rows, a count of 2 gives the third row and a count of 3 gives null, which also
    // ends the loop in CountBoughtSteps.
    if (next < 0 || static_cast<size_t>(next) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(next)];
}

bool EndlessMgr::IsBought(const EndlessItemData& step) const {
    return step.IsIAPItem() && _endlessInfo->IsPurchased(step.productId);
}

bool EndlessMgr::HasClaimable() const {
    if (!activityEnable()) return false;
    const EndlessItemData* next = GetNextStep();
    return next && !next->IsIAPItem();
}

RewardState EndlessMgr::GetStepState(const EndlessItemData& step) const {
    const int claimed = _endlessInfo->claimedCount;
    // Ids run from 1 while rows are indexed from 0, so the next step has id claimed + 1. With 4
    // claimed, steps 1 to 4 are Claimed, step 5 is FinishUnClaimed if free, and an unbought step 6
    // is UnFinish.
    if (step.endlessId <= claimed || IsBought(step)) return RewardState::Claimed;
    if (step.endlessId == claimed + 1 && !step.IsIAPItem()) return RewardState::FinishUnClaimed;
    return RewardState::UnFinish;
}

bool EndlessMgr::ClaimNextStep() {
    if (!HasClaimable()) return false;
    // The reference is to the config row, so it still names this step after the count has moved
    // on. HasClaimable has already ruled out null.
    const EndlessItemData& step = *GetNextStep();
    // Counted before the grant and saved with it: a second tap finds the
    // next step instead of this one.
    IncreaseClaimedCount();
    if (UserItemMgr* items = UserItemMgr::Instance())
        for (const RewardPair& pair : step.rewardList) items->AddReward(pair);
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    if (DataMgr* data = DataMgr::Instance()) data->Save();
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
    // Purchase and count change together ahead of the one save. A repeat of the delivery then
    // stops at the IsPurchased test above.
    PurchaseProduct(productId);
    IncreaseClaimedCount();
    ExecuteOnEndlessRedPointEvent();
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    return true;
}
