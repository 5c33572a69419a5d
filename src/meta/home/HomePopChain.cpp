/*
 * Decides which arrival dialogs may open, working from a PopChainState and an `available`
 * callback; it opens none itself and keeps no record of what showed. Due holds each step's own
 * condition, AlwaysRuns splits the early steps from the offers, and Opens joins both with the
 * callback. Plan walks Order() through Opens for a whole list, while a caller going step by step
 * must pass `shownBefore` itself.
 */
#include "meta/home/HomePopChain.h"

#include "engine/platform/Clock.h"
#include "meta/home/UI_HomePanel.h"

namespace {
// Compares calendar days, not a 24-hour span: 23:59 and 00:01 two minutes later are different
// days.
bool SameLocalDay(int64_t aMs, int64_t bMs) {
    return eng::LocalDayStartMs(aMs) == eng::LocalDayStartMs(bMs);
}
}  // namespace

const std::vector<PopStep>& HomePopChain::Order() {
    static const std::vector<PopStep> order{
        PopStep::Badge,         PopStep::ReturnGift,    PopStep::BadgeExtra,
        PopStep::WeekCardDaily, PopStep::Racing,        PopStep::RankAward,
        PopStep::FirstCharge,   PopStep::Endless,       PopStep::WeekCardExpires,
        PopStep::WeekCard,      PopStep::SavingPot,     PopStep::DailyReward,
        PopStep::RacingFirst,   PopStep::FreeCoinInShop};
    return order;
}

// A step added to the enum falls to the default and so counts as an offer, which any dialog shown
// earlier suppresses.
bool HomePopChain::AlwaysRuns(PopStep step) {
    switch (step) {
        case PopStep::Badge:
        case PopStep::ReturnGift:
        case PopStep::BadgeExtra:
        case PopStep::WeekCardDaily:
        case PopStep::Racing:
        case PopStep::RankAward:
            return true;
        default:
            return false;
    }
}

bool HomePopChain::Due(PopStep step, const PopChainState& s) {
    const bool fromGame = UI_HomePanel::IsFromGame(s.from);
    const bool cardRunning = s.weekCardCDS > 0;
    switch (step) {
        case PopStep::Badge:
            return s.from == From::Badge;
        case PopStep::ReturnGift:
            // A lastLaunchMs of 0 would make the absence look decades long, so it must be positive
            // first. An absence of exactly 604,800,000 ms is not yet due.
            return !s.hasClaimedReturnGift && s.lastLaunchMs > 0 &&
                   s.nowMs - s.lastLaunchMs > kReturnGiftAbsenceMs;
        case PopStep::BadgeExtra:
            return s.willAccordCoin > 0;
        case PopStep::WeekCardDaily:
            // A wcClaimedTimeMs of 0 lies decades before today, so it counts as no claim today.
            return cardRunning && !s.dailyPopedWeekCardDailyReward &&
                   !SameLocalDay(s.wcClaimedTimeMs, s.nowMs);
        case PopStep::Racing:
            return s.racingOpen && s.raceUnderWay && s.raceNewState != 0;
        case PopStep::RankAward:
            return s.rankAwardPending;
        case PopStep::FirstCharge:
            return s.firstChargeOpen && !s.firstCharged && s.popFirstChargeCount <= 2 &&
                   !s.hasPopedFirstCharge;
        case PopStep::Endless:
            return fromGame && s.endlessEnable && !s.endlessPoped;
        case PopStep::WeekCardExpires:
            // With cardRunning this means 1 to 86,399 seconds left, just under a full day; at
            // 86,400 the step waits. WeekCard below needs a card that is not running, so the two
            // are never due together.
            return s.weekCardOpen && cardRunning && s.weekCardCDS <= kWeekCardExpiresSeconds &&
                   !s.dailyPopedWeekCardExpired;
        case PopStep::WeekCard:
            return s.weekCardOpen && !cardRunning && !s.dailyPopedWeekCard;
        case PopStep::SavingPot:
            return fromGame && s.potEnable && !s.potPoped;
        case PopStep::DailyReward:
            // Level 51 is the first to pass, and the age test already lets exactly 259,200,000 ms
            // through.
            return !s.dailyPopedDailyReward && s.dailyRewardClaimedCount <= 0 && s.iapCount <= 0 &&
                   s.level > 50 && s.nowMs - s.registMs >= kDailyRewardAfterRegistMs;
        case PopStep::RacingFirst:
            return s.racingOpen && !s.raceFirstTiped && s.raceLastJoinMs <= 0;
        case PopStep::FreeCoinInShop:
            return s.level > 20 && !s.iosExam && s.claimedFreeCoinInShopCount <= 0 &&
                   !s.hasTipedForShopFreeCoin && fromGame;
    }
    return false;
}

std::vector<PopStep> HomePopChain::Plan(const PopChainState& s,
                                        const std::function<bool(PopStep)>& available) {
    std::vector<PopStep> plan;
    // With Badge, Racing, FirstCharge and Endless due and available, the plan is Badge, Racing;
    // without the first two it is FirstCharge alone. If FirstCharge is due but unavailable it is
    // not added, so Endless still gets its turn.
    for (PopStep step : Order())
        if (Opens(step, s, !plan.empty(), available)) plan.push_back(step);
    return plan;
}

bool HomePopChain::Opens(PopStep step, const PopChainState& s, bool shownBefore,
                         const std::function<bool(PopStep)>& available) {
    if (shownBefore && !AlwaysRuns(step)) return false;
    return Due(step, s) && available(step);
}

const char* HomePopChain::Name(PopStep step) {
    switch (step) {
        case PopStep::Badge:
            return "Badge";
        case PopStep::ReturnGift:
            return "ReturnGift";
        case PopStep::BadgeExtra:
            return "BadgeExtra";
        case PopStep::WeekCardDaily:
            return "WeekCardDaily";
        case PopStep::Racing:
            return "Racing";
        case PopStep::RankAward:
            return "RankAward";
        case PopStep::FirstCharge:
            return "FirstCharge";
        case PopStep::Endless:
            return "Endless";
        case PopStep::WeekCardExpires:
            return "WeekCardExpires";
        case PopStep::WeekCard:
            return "WeekCard";
        case PopStep::SavingPot:
            return "SavingPot";
        case PopStep::DailyReward:
            return "DailyReward";
        case PopStep::RacingFirst:
            return "RacingFirst";
        case PopStep::FreeCoinInShop:
            return "FreeCoinInShop";
    }
    return "?";
}
