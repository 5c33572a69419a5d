#pragma once
// The player's wallet and inventory: masked coins, props and boosters, timed
// boosters, the week card, ad-free cards, the win streak and the daily
// counters. AddReward is the one way a reward is granted. From data ready on
// the item clock counts the timed items down every second of game time.
#include <functional>

#include "data/RewardPair.h"
#include "data/UserItemInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UserItemMgr : public eng::Component {
  public:
    UserItemMgr();  // a second instance throws "====>GemMgr Alreadt Exist!"
    ~UserItemMgr() override;
    static UserItemMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "UserItemMgr"; }

    static constexpr int coinSecret = 0x3A5C1E77;
    static constexpr int kMaxFreeCountByVideo = 5;
    static constexpr int kMaxFreePowerCountByVideo = 10;

    // Data ready: binds the save's record, recomputes the countdowns, starts
    // the item clock and runs the week-card catch-up.
    void Init();
    UserItemInfo& info() { return *userItemInfo; }

    int GetCoin() const;
    int AddCoin(int coin);
    int UseCoin(int coin);  // floored at 0

    int GetPropCount(int propId) const;
    void AddProp(int propId, int count);  // 3006 / 3008: minutes of the timed booster
    void UseProp(int propId, int count);
    bool IsInfinitePrepareProp(int rewardID) const;
    int GetRestSeconds(int rewardID) const;
    void UpdatePreparePropCountDown();

    bool IsWeekCardValid() const { return weekCardCDS > 0; }
    void IncreaseWeekCardTime();
    int GetWeekCardRestTime() const { return weekCardCDS; }

    void AddIgnoreVideoCard(int count) { userItemInfo->ignoreVideoCard += count; }
    void UseIgnoreVideoCard(int count);
    int GetIgnoreVideoCardCount() const { return userItemInfo->ignoreVideoCard; }

    void IncreaseWinStreak();
    void StopWinStreak() { userItemInfo->winStreak = 0; }
    int GetWinStreak() const { return userItemInfo->winStreak; }

    bool YXQRedPointVisible() const;
    bool AddToAppRedPointVisible() const;
    bool AddToDesktopRedPointVisible() const;
    bool SubscribeRedPointVisible() const { return false; }

    void IncBuyedPowerBundleCount() { ++userItemInfo->dailyBuyedPowerBundleCount; }
    int GetBuyedPowerBundleCount() const { return userItemInfo->dailyBuyedPowerBundleCount; }
    int GetDailyRestFreePowerCount() const;
    void AddDailyUsedFreePowerCount(int count) { userItemInfo->dailyUsedFreePowerCount += count; }
    int GetDailyRestFreeCoinCount() const;
    int GetDailyUsedFreeCoinCount() const { return userItemInfo->dailyUsedFreeCoinCount; }
    void AddDailyUsedFreeCoinCount(int count) { userItemInfo->dailyUsedFreeCoinCount += count; }
    int GetCurShowedValue() const;
    void IncreaseShowedIndex() { ++userItemInfo->dailyFreeRewardIndex; }
    bool NoobGiftUsed() const { return userItemInfo->noobGiftUsed > 0; }
    void SetNoobGift(int used) { userItemInfo->noobGiftUsed = used; }
    int GetBgIndex() const { return userItemInfo->bgIndex; }
    void SetBgIndex(int newBgIndex);
    bool IsInviteClaimed(int targetCount) const;
    void SetInviteClaimed(int targetCount);
    bool JourneyHasClaimed(int level) const;
    void JourneySetClaimed(int level);

    // Grants one reward; throws std::logic_error for an id without a rule.
    void AddReward(const RewardPair& pair);
    void AddHeadIcon(int headIconId);
    void AddHeadBorder(int headBorderId);

    eng::Event<RewardID> OnPropChangedEvent;
    eng::Event<int> OnBgChangedEvent;
    eng::Event<> OnTickEvent;

    int sandglassCDS = 0;
    int flyingThunderCDS = 0;
    int weekCardCDS = 0;
    UserItemInfo* userItemInfo = nullptr;

  private:
    eng::Routine ItemClock();
    int* PropCounter(int propId);
    static inline UserItemMgr* sInstance = nullptr;
};
