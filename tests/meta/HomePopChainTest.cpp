// The home arrival dialogs chosen from a table of saves and dates.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "meta/home/HomePopChain.h"

namespace {

// Milliseconds in 24 hours, matching the fields that end in Ms. The card countdown weekCardCDS is
// in seconds, so the two must not be mixed.
constexpr int64_t kDay = 86'400'000;
// A fixed moment, so the limits below can be set to the millisecond and the result doesn't depend
// on when the test runs.
constexpr int64_t kNow = 1'790'000'000'000;  // some day at noon-ish

// Joins the planned step names with commas, so a single string comparison checks both which
// dialogs open and in what order. An empty plan gives "".
std::string PlanText(const PopChainState& s, bool (*available)(PopStep)) {
    std::string out;
    for (PopStep step : HomePopChain::Plan(s, available)) {
        // The comma goes in front of each step but the first, so there is none at the end.
        if (!out.empty()) out += ",";
        out += HomePopChain::Name(step);
    }
    return out;
}
bool All(PopStep) {
    return true;
}
// Plays the part of a build in which only the badge dialog can't be opened.
bool NoBadge(PopStep step) {
    return step != PopStep::Badge;
}

// A state in which no dialog is due, as the first row of the table confirms. Each case starts from
// it and changes only what it is about, so whatever appears in the plan comes from that edit. A
// new condition in the chain needs a quiet value here too.
PopChainState Base() {
    PopChainState s;
    s.from = From::GameWin;
    s.nowMs = kNow;
    s.level = 10;
    // One day since registration is short of the three days that the daily reward rows use.
    s.registMs = kNow - kDay;
    // Claimed today, so setting a card countdown alone brings no WeekCardDaily.
    s.wcClaimedTimeMs = kNow;
    // At 3 the first charge offer is used up, so opening it alone shows nothing.
    s.popFirstChargeCount = 3;
    s.raceFirstTiped = true;
    s.dailyRewardClaimedCount = 1;
    s.hasTipedForShopFreeCoin = true;
    return s;
}

TEST(HomePopChain, ChoosesInOrderOnSavesAndDates) {
    struct Case {
        const char* name;
        void (*edit)(PopChainState&);
        const char* plan;
        // Rows that leave this out use All. The edits capture nothing, which is what lets them
        // convert to plain function pointers.
        bool (*available)(PopStep) = All;
    } cases[] = {
        {"nothing due", [](PopChainState&) {}, ""},
        {"badge pass alone stops the offers",
         [](PopChainState& s) {
             s.from = From::Badge;
             // This flag alone would give Endless, as a later row shows. Its absence from the plan
             // proves that the badge pass held the offers back.
             s.endlessEnable = true;
         },
         "Badge"},
        {"return gift after 7 days still lets the extra box, card reward and race run",
         [](PopChainState& s) {
             // One millisecond beyond the limit. The next row sits exactly on it and gets no gift,
             // so the comparison is strict.
             s.lastLaunchMs = kNow - 7 * kDay - 1;
             s.willAccordCoin = 5000;
             s.weekCardCDS = 200'000;
             // The last claim has to fall on an earlier day for WeekCardDaily to be due. With the
             // base value, the same countdown gives nothing.
             s.wcClaimedTimeMs = kNow - kDay;
             s.racingOpen = s.raceUnderWay = true;
             s.raceNewState = 1;
             s.firstChargeOpen = true;
             // Open and at count 0, the first charge would normally show. It is missing from the
             // plan because the return gift stops the offers.
             s.popFirstChargeCount = 0;
         },
         "ReturnGift,BadgeExtra,WeekCardDaily,Racing"},
        {"exactly 7 days away is no return gift",
         [](PopChainState& s) { s.lastLaunchMs = kNow - 7 * kDay; }, ""},
        {"never launched before is no return gift", [](PopChainState& s) { s.lastLaunchMs = 0; },
         ""},
        {"card reward already claimed today", [](PopChainState& s) { s.weekCardCDS = 200'000; },
         ""},
        {"racing needs a pending result",
         [](PopChainState& s) {
             s.racingOpen = s.raceUnderWay = true;
             s.raceNewState = 0;
         },
         ""},
        {"first charge at count 2, not at 3, not twice a run",
         [](PopChainState& s) {
             s.firstChargeOpen = true;
             // The last count that still shows the offer. The next row keeps the base value of 3
             // and gets none.
             s.popFirstChargeCount = 2;
         },
         "FirstCharge"},
        {"first charge count 3", [](PopChainState& s) { s.firstChargeOpen = true; }, ""},
        {"first charge already this run",
         [](PopChainState& s) {
             s.firstChargeOpen = true;
             s.popFirstChargeCount = 0;
             s.hasPopedFirstCharge = true;
         },
         ""},
        {"only one later offer per arrival",
         [](PopChainState& s) {
             s.endlessEnable = true;
             // Both offers are due, but the chain stops after the first one, and Endless comes
             // before the pot.
             s.potEnable = true;
         },
         "Endless"},
        {"an unbuilt dialog is skipped and the next offer opens",
         [](PopChainState& s) {
             // Arriving with a badge normally ends the offers. Here the badge can't open, so it
             // must not block them either, and the week card takes its place.
             s.from = From::Badge;
             s.weekCardOpen = true;
         },
         "WeekCard", NoBadge},
        {"boot never offers endless, pot or free coins",
         [](PopChainState& s) {
             s.from = From::Boot;
             s.endlessEnable = s.potEnable = true;
             // Level 30 with the tip unseen would be enough for the free coins after a win, so
             // only the Boot origin keeps the plan empty.
             s.level = 30;
             s.hasTipedForShopFreeCoin = false;
         },
         ""},
        {"card with 86400 s left does not warn",
         [](PopChainState& s) {
             s.weekCardOpen = true;
             // Exactly one day in seconds. The warning needs less than that, so 86,399 in the next
             // row is the first value to warn.
             s.weekCardCDS = 86'400;
         },
         ""},
        {"card with 86399 s left warns",
         [](PopChainState& s) {
             s.weekCardOpen = true;
             s.weekCardCDS = 86'399;
         },
         "WeekCardExpires"},
        {"expiry warning once a day",
         [](PopChainState& s) {
             s.weekCardOpen = true;
             s.weekCardCDS = 86'399;
             s.dailyPopedWeekCardExpired = true;
         },
         ""},
        {"daily reward at level 51, 72 hours registered",
         [](PopChainState& s) {
             s.level = 51;
             // Three days are exactly 72 hours, and the reward is already due at that point.
             s.registMs = kNow - 3 * kDay;
             s.dailyRewardClaimedCount = 0;
         },
         "DailyReward"},
        {"daily reward not at level 50",
         [](PopChainState& s) {
             // One level lower than the row above with all else equal, so the level alone decides.
             s.level = 50;
             s.registMs = kNow - 3 * kDay;
             s.dailyRewardClaimedCount = 0;
         },
         ""},
        {"daily reward not for a payer",
         [](PopChainState& s) {
             s.level = 51;
             s.registMs = kNow - 3 * kDay;
             s.dailyRewardClaimedCount = 0;
             // The only difference from the row that gives DailyReward: a single purchase rules it
             // out.
             s.iapCount = 1;
         },
         ""},
        {"first race tip for one who never joined",
         [](PopChainState& s) {
             s.racingOpen = true;
             s.raceFirstTiped = false;
         },
         "RacingFirst"},
        {"free coins tip after a level above 20",
         [](PopChainState& s) {
             s.level = 21;
             s.hasTipedForShopFreeCoin = false;
         },
         "FreeCoinInShop"},
        {"no free coins tip in review mode",
         [](PopChainState& s) {
             s.level = 21;
             s.hasTipedForShopFreeCoin = false;
             s.iosExam = true;
         },
         ""},
        {"weekly award pays whatever else showed",
         [](PopChainState& s) {
             s.from = From::Badge;
             // The award is not one of the offers, so it still follows a badge that stops those.
             s.rankAwardPending = true;
         },
         "Badge,RankAward"},
    };
    for (const Case& c : cases) {
        // A fresh state for each row, so no edit leaks into the next one.
        PopChainState s = Base();
        c.edit(s);
        EXPECT_EQ(PlanText(s, c.available), c.plan) << c.name;
    }
}

}  // namespace
