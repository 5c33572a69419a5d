// The redeem dialog's outcomes: the typed code's route and what a service
// reply leads to once the rewards nobody can grant are dropped.
#include <gtest/gtest.h>

#include "meta/redeem/RedeemRules.h"

namespace {

using In = RedeemRules::InputRoute;
using Out = RedeemRules::ReplyRoute;

// The used flag matters only when the typed code is the newcomer one: GIFT-2026 with the flag set
// still goes to the service. The comparison is case-sensitive and comes after trimming, so "
// LUMO520 " matches while "lumo520" does not.
TEST(RedeemRules, TypedCodeRoutes) {
    struct Case {
        const char* name;
        const char* input;
        bool used;
        In route;
    } cases[] = {
        {"empty", "", false, In::Empty},
        {"spaces only", "  \t ", false, In::Empty},
        {"newcomer", "LUMO520", false, In::Newcomer},
        {"newcomer trimmed", "  LUMO520 ", false, In::Newcomer},
        {"newcomer used", "LUMO520", true, In::NewcomerUsed},
        {"newcomer lower case goes to the service", "lumo520", false, In::Service},
        {"other code", "GIFT-2026", true, In::Service},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RedeemRules::RouteFor(c.input, "LUMO520", c.used), c.route) << c.name;
    // Trimming takes whitespace off the two ends, line breaks included, and leaves the space
    // inside the code alone.
    EXPECT_EQ(RedeemRules::TrimCode("  ab c \n"), "ab c");
    // Without a configured newcomer code nothing matches it.
    EXPECT_EQ(RedeemRules::RouteFor("x", "", false), In::Service);
}

TEST(RedeemRules, ServiceRepliesAfterFiltering) {
    // The cast lets the table carry raw numbers, including ids such as 9999 that the filter has to
    // drop.
    const auto R = [](int id, int n) { return RewardPair{static_cast<RewardID>(id), n}; };
    struct Case {
        const char* name;
        std::vector<RewardPair> reply;
        Out route;
        size_t kept;
    } cases[] = {
        {"failure: no rewards", {}, Out::Failed, 0},
        {"success: coins and a hammer", {R(1000, 100), R(3003, 2)}, Out::Goods, 2},
        {"success: one coin reward", {R(1000, 50)}, Out::Goods, 1},
        {"vip3 alone", {R(4004, 1)}, Out::Vip, 1},
        {"week card alone", {R(4002, 1)}, Out::WeekCard, 1},
        {"vip among others goes to the goods dialog", {R(4001, 1), R(1000, 5)}, Out::Goods, 2},
        {"hostile: unknown ids and bad counts only",
         {R(9999, 5), R(1000, 0), R(3003, -4)},
         Out::Failed,
         0},
        {"hostile: home background has no grant rule", {R(5000, 1)}, Out::Failed, 0},
        {"hostile mixed: the good part is kept", {R(424242, 1), R(2000, 5)}, Out::Goods, 1},
    };
    // The route is taken from the filtered list, not from the reply itself. A reply of three bad
    // rewards (unknown id 9999, a count of 0, a count of -4) therefore ends as an empty list and
    // reads as Failed, while 424242 beside five of 2000 loses one entry and still reaches Goods.
    for (const Case& c : cases) {
        const auto kept = RedeemRules::Grantable(c.reply);
        EXPECT_EQ(kept.size(), c.kept) << c.name;
        EXPECT_EQ(RedeemRules::RouteForReply(kept), c.route) << c.name;
        // The filter and the single-reward check must agree: whatever is kept has to pass
        // IsGrantable by itself.
        for (const RewardPair& r : kept) EXPECT_TRUE(RedeemRules::IsGrantable(r)) << c.name;
    }
}

// The order is part of the contract here: coins come first, the timed energy second.
TEST(RedeemRules, NewcomerGiftIsCoinsAndInfiniteEnergy) {
    const auto gift = RedeemRules::NewcomerGift();
    ASSERT_EQ(gift.size(), 2u);
    EXPECT_EQ(gift[0].rewardId, RewardID::Coin);
    EXPECT_EQ(gift[0].rewardCount, 200);
    EXPECT_EQ(gift[1].rewardId, RewardID::Infinite_Power);
    EXPECT_EQ(gift[1].rewardCount, 30);
}

}  // namespace
