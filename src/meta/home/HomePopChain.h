#pragma once
// Which arrival dialogs the home page opens, decided from a snapshot of the
// save, the clock and the features' gates. The first checks always run; of
// the later offers at most one opens, and none once an earlier dialog showed.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/From.h"

enum class PopStep {
    Badge,
    ReturnGift,
    BadgeExtra,
    WeekCardDaily,
    Racing,
    RankAward,
    FirstCharge,
    Endless,
    WeekCardExpires,
    WeekCard,
    SavingPot,
    DailyReward,
    RacingFirst,
    FreeCoinInShop,
};

struct PopChainState {
    From from = From::Boot;
    int64_t nowMs = 0;
    int level = 1;
    // return gift
    bool hasClaimedReturnGift = false;
    int64_t lastLaunchMs = 0;
    // badge extra box
    int willAccordCoin = 0;
    // week card
    bool weekCardOpen = false;
    int weekCardCDS = 0;  // seconds left; > 0 while the card runs
    bool dailyPopedWeekCardDailyReward = false;
    int64_t wcClaimedTimeMs = 0;
    bool dailyPopedWeekCard = false;
    bool dailyPopedWeekCardExpired = false;
    // racing
    bool racingOpen = false;
    bool raceUnderWay = false;
    int raceNewState = 0;
    bool raceFirstTiped = false;
    int64_t raceLastJoinMs = 0;
    // weekly ranking award fetched at data ready
    bool rankAwardPending = false;
    // first charge
    bool firstChargeOpen = false;
    bool firstCharged = false;
    int popFirstChargeCount = 0;
    bool hasPopedFirstCharge = false;  // this run
    // endless treasure and saving pot
    bool endlessEnable = false;
    bool endlessPoped = false;
    bool potEnable = false;
    bool potPoped = false;
    // daily reward
    bool dailyPopedDailyReward = false;
    int dailyRewardClaimedCount = 0;
    int iapCount = 0;
    int64_t registMs = 0;
    // free shop coins
    bool iosExam = false;
    int claimedFreeCoinInShopCount = 0;
    bool hasTipedForShopFreeCoin = false;
};

class HomePopChain {
  public:
    static constexpr int64_t kReturnGiftAbsenceMs = 604'800'000;       // 7 days
    static constexpr int64_t kDailyRewardAfterRegistMs = 259'200'000;  // 3 days
    static constexpr int kWeekCardExpiresSeconds = 86'399;

    // The steps in the order the chain runs them.
    static const std::vector<PopStep>& Order();
    // The first steps run whatever showed before them.
    static bool AlwaysRuns(PopStep step);
    // The step's own condition on this arrival.
    static bool Due(PopStep step, const PopChainState& s);
    // The steps that open, in order; `available` says whether a step's dialog
    // can open at all (a step that cannot is skipped and shows nothing).
    static std::vector<PopStep> Plan(const PopChainState& s,
                                     const std::function<bool(PopStep)>& available);
    // One step on the live chain: `shownBefore` is whether an earlier step showed.
    static bool Opens(PopStep step, const PopChainState& s, bool shownBefore,
                      const std::function<bool(PopStep)>& available);
    static const char* Name(PopStep step);
};
