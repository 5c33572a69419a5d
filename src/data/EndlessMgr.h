#pragma once
// The endless treasure: a chain of reward steps from the "endless_treasure"
// table, claimed strictly in order, inside a window of the remote config. A
// step with a product (6001..6006) is claimed by buying it; a free step is
// claimed on the screen. A newer activity id, seen inside its window,
// starts a fresh chain.
//
// Screens read the state through the queries, claim a free step with
// ClaimNextStep and listen to OnEndlessRedPointEvent (raised after every
// claim and delivery) for the red point. A purchase delivery reaches
// OnProductDelivered through the shell's product effects.
//
//   EndlessMgr* endless = EndlessMgr::Instance();
//   endless->Check();  // the home page, each time it is built
//   if (endless->activityEnable() && endless->HasClaimable()) showRedPoint();
#include <vector>

#include "data/ActivityWindow.h"
#include "data/FeatureInfos.h"
#include "data/RewardState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

struct EndlessItemData;
struct OnlineConfig;

class EndlessMgr : public eng::Component {
  public:
    EndlessMgr();  // a second instance throws "===>EndlessMgr Already Exist!"
    ~EndlessMgr() override;
    static EndlessMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "EndlessMgr"; }

    // Data ready: binds the save's record.
    void Init();
    EndlessInfo& endlessInfo() { return *_endlessInfo; }

    // ---- Window ----
    // Re-evaluates the window with the current remote config; inside it a
    // newer activity id restarts the chain.
    void Check();
    bool InActivity(const OnlineConfig& config);
    // Inside the window at the last Check and at the activity's start level.
    bool activityEnable() const;
    int GetActivityRestTimeSeconds() const;

    // ---- Chain ----
    int GetClaimedCount() const { return _endlessInfo->claimedCount; }
    // The row to claim next, or null once every row is claimed.
    const EndlessItemData* GetNextStep() const;
    // The next step is free, while the activity runs (a paid step is
    // claimed by its purchase).
    bool HasClaimable() const;
    // A step's state: earlier ones and bought ones are claimed, the next one
    // is claimable when free, the rest (and an unbought next step) locked.
    RewardState GetStepState(const EndlessItemData& step) const;
    bool IsBought(const EndlessItemData& step) const;
    // Claims the next step when HasClaimable: the step counted, its rewards
    // through UserItemMgr::AddReward, the coin-changed event, saved at once,
    // the red point. False, with nothing granted, otherwise.
    bool ClaimNextStep();
    // Moves the count past next steps that are already bought (Check does this).
    void CountBoughtSteps();

    // ---- Purchases ----
    // A delivered product 6001..6006. Counts as the claim of the next step
    // only when it is that step's product and not bought already; a
    // duplicate or late delivery changes nothing. A counted purchase raises
    // the red point and is saved at once. True when counted.
    bool OnProductDelivered(int productId);
    void PurchaseProduct(int productId) { _endlessInfo->purchasedList.push_back(productId); }
    void IncreaseClaimedCount() { ++_endlessInfo->claimedCount; }

    // ---- Events ----
    // The goods-received dialog of a bought step closed (the step's card animates).
    eng::Event<> OnEndlessSendGoodFinish;
    // A step was claimed or bought (the home page's red point).
    eng::Event<> OnEndlessRedPointEvent;
    void ExecuteOnEndlessSendGoodFinish() { OnEndlessSendGoodFinish.Raise(); }
    void ExecuteOnEndlessRedPointEvent() { OnEndlessRedPointEvent.Raise(); }

  private:
    const std::vector<EndlessItemData>& Rows() const;

    EndlessInfo* _endlessInfo = nullptr;
    ActivityWindow _window;
    static inline EndlessMgr* sInstance = nullptr;
};
