// The mail list's order and badges, and what claim all adds up to.
#include <gtest/gtest.h>

#include <algorithm>

#include "meta/mail/EmailItemData.h"

namespace {

using Mail = std::shared_ptr<EmailInfo>;

// Status 0 is a deleted mail, 1 an unread one and 2 a read one. The time has to be valid ISO text,
// because the parsed result is used without a check.
Mail MakeMail(const std::string& id, int status, const char* time,
              std::vector<RewardPair> rewards = {}) {
    auto m = std::make_shared<EmailInfo>();
    m->emailId = id;
    m->status = status;
    m->title = "mail " + id;
    m->createTime = *EmailInfo::ParseIsoDateTime(time);
    m->rewardList = std::move(rewards);
    return m;
}

// Reduces the sorted rows to their ids, so a failure prints a short list. Deleted mails are
// already gone, as BuildRows leaves them out.
std::vector<std::string> Order(const std::vector<Mail>& mails) {
    std::vector<std::string> ids;
    for (const EmailItemData& row : EmailItemData::BuildRows(mails))
        ids.push_back(row.emailInfo->emailId);
    return ids;
}

const RewardPair kCoins{RewardID::Coin, 100};

// Three keys decide in turn: status, then time, then id. Ids made of digits compare by value, so
// "10" comes before "9", which plain text order would turn round. Mail c is the oldest of its case
// but is first because it is read.
TEST(MailOrder, ListsByTable) {
    struct Case {
        const char* name;
        std::vector<Mail> mails;
        std::vector<std::string> order;
    } cases[] = {
        {"read first, then the later one first",
         {MakeMail("a", 1, "2026-03-11T10:00:00", {kCoins}),
          MakeMail("b", 1, "2026-03-11T11:00:00", {kCoins}),
          MakeMail("c", 2, "2026-03-11T09:00:00", {kCoins})},
         {"c", "b", "a"}},
        {"deleted mails are left out",
         {MakeMail("1", 0, "2026-03-11T10:00:00"), MakeMail("2", 1, "2026-03-11T09:00:00")},
         {"2"}},
        {"equal times: the larger id first, numbers as numbers",
         {MakeMail("9", 1, "2026-03-11T10:00:00"), MakeMail("10", 1, "2026-03-11T10:00:00"),
          MakeMail("2", 1, "2026-03-11T10:00:00")},
         {"10", "9", "2"}},
        {"equal times among read mails too",
         {MakeMail("7", 2, "2026-03-11T10:00:00"), MakeMail("8", 2, "2026-03-11T10:00:00"),
          MakeMail("1", 1, "2026-03-12T10:00:00")},
         {"8", "7", "1"}},
        {"text ids compare as text",
         {MakeMail("g-a", 1, "2026-03-11T10:00:00"), MakeMail("g-b", 1, "2026-03-11T10:00:00")},
         {"g-b", "g-a"}},
        {"empty mailbox", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Order(c.mails), c.order) << c.name;
}

// Every pair compares one way only, a row equals itself, and "before" is
// transitive: what std::sort needs (equal times must not be "later" both ways).
TEST(MailOrder, IsAStrictWeakOrder) {
    std::vector<Mail> mails;
    // The first two times are equal, so the id has to decide between those mails. The last one
    // carries a zone offset, so that form is compared too.
    const char* times[] = {"2026-03-11T10:00:00", "2026-03-11T10:00:00", "2026-03-11T11:00:00",
                           "2026-03-10T10:00:00+08:00"};
    int n = 0;
    // Two statuses with four times each give eight mails with ids 1 to 8, enough to mix ties and
    // differences in every key.
    for (int status : {1, 2})
        for (const char* t : times) mails.push_back(MakeMail(std::to_string(++n), status, t));
    // Built directly instead of through BuildRows, so the comparison is tested on its own and not
    // on a list that is already sorted.
    std::vector<EmailItemData> rows;
    for (const Mail& m : mails) rows.emplace_back(m);
    for (const auto& a : rows) {
        EXPECT_EQ(a.CompareTo(a), 0) << a.emailInfo->emailId;
        for (const auto& b : rows) {
            // If equal times counted as later from both sides, a would be before b and b before a,
            // and this check would fail for that pair.
            EXPECT_EQ(a.CompareTo(b) < 0, b.CompareTo(a) > 0)
                << a.emailInfo->emailId << " vs " << b.emailInfo->emailId;
            // All 8 x 8 x 8 triples are tried. Only those where a is before b and b before c say
            // anything about a and c.
            for (const auto& c : rows) {
                if (a.CompareTo(b) < 0 && b.CompareTo(c) < 0) {
                    EXPECT_LT(a.CompareTo(c), 0);
                }
            }
        }
    }
    // The same rows in any order sort the same way.
    const auto expected = Order(mails);
    std::reverse(mails.begin(), mails.end());
    EXPECT_EQ(Order(mails), expected);
    // Moves the first three of the reversed mails to the end, so the ids start as 5, 4, 3, 2, 1,
    // 8, 7, 6: neither ascending nor descending.
    std::rotate(mails.begin(), mails.begin() + 3, mails.end());
    EXPECT_EQ(Order(mails), expected);
}

// The wording depends on whether the mail carries rewards: claimed or not claimed with them, read
// or unread without. Both texts come back together whatever the status, which is 1 in both rows.
TEST(MailBadges, ByRewardsAndStatus) {
    struct Case {
        const char* name;
        bool rewards;
        const char *unread, *read;
    } cases[] = {
        {"with rewards", true, "未领取", "已领取"},
        {"without rewards", false, "未读", "已读"},
    };
    for (const Case& c : cases) {
        Mail m = MakeMail("1", 1, "2026-03-11T10:00:00",
                          c.rewards ? std::vector<RewardPair>{kCoins} : std::vector<RewardPair>{});
        const EmailRules::BadgeTexts t = EmailRules::BadgeTextsFor(*m);
        // Compares the characters, as the two pointers need not be equal.
        EXPECT_STREQ(t.unread, c.unread) << c.name;
        EXPECT_STREQ(t.read, c.read) << c.name;
    }
}

TEST(MailClaimAll, SumsByIdInOrderOfFirstAppearance) {
    const RewardPair hammers{RewardID::Prop_Hammer, 2};
    struct Case {
        const char* name;
        std::vector<Mail> mails;
        // A list of pairs and not a map, because the order of the totals is part of what is
        // checked.
        std::vector<std::pair<RewardID, int>> totals;
    } cases[] = {
        {"coins summed, hammers kept, a reward-less mail adds nothing",
         {MakeMail("1", 1, "2026-03-11T10:00:00", {{RewardID::Coin, 100}}),
          MakeMail("2", 1, "2026-03-11T10:00:00", {{RewardID::Coin, 50}}),
          MakeMail("3", 1, "2026-03-11T10:00:00", {hammers}),
          MakeMail("4", 1, "2026-03-11T10:00:00")},
         {{RewardID::Coin, 150}, {RewardID::Prop_Hammer, 2}}},
        {"first appearance decides the place",
         {MakeMail("1", 1, "2026-03-11T10:00:00", {hammers, {RewardID::Coin, 1}}),
          MakeMail("2", 1, "2026-03-11T10:00:00", {{RewardID::Coin, 2}, hammers})},
         {{RewardID::Prop_Hammer, 4}, {RewardID::Coin, 3}}},
        {"only reward-less mails", {MakeMail("1", 1, "2026-03-11T10:00:00")}, {}},
        {"sums stop at the edge of an int",
         {MakeMail("1", 1, "2026-03-11T10:00:00", {{RewardID::Coin, 2'000'000'000}}),
          MakeMail("2", 1, "2026-03-11T10:00:00", {{RewardID::Coin, 2'000'000'000}})},
         {{RewardID::Coin, 2'147'483'647}}},
    };
    // In the second case hammers come first in the first mail, so they stay ahead of the coins: 2
    // + 2 = 4 hammers, then 1 + 2 = 3 coins. In the last case the sum of 4,000,000,000 doesn't fit
    // an int and stays at the largest value instead of wrapping to a wrong amount.
    for (const Case& c : cases) {
        std::vector<std::pair<RewardID, int>> got;
        for (const RewardPair& r : EmailRules::GetRewardFromList(c.mails))
            got.emplace_back(r.rewardId, r.rewardCount);
        EXPECT_EQ(got, c.totals) << c.name;
    }
}

// Only status 1 lights the point, so a read and a deleted mail together leave it off.
TEST(MailRedPoint, FollowsUnreadMails) {
    std::vector<Mail> mails = {MakeMail("1", 2, "2026-03-11T10:00:00"),
                               MakeMail("2", 0, "2026-03-11T10:00:00")};
    // A missing list is allowed and counts as having no unread mail, so callers need no check of
    // their own.
    EXPECT_FALSE(EmailRules::AnyUnread(nullptr));
    EXPECT_FALSE(EmailRules::AnyUnread(&mails));
    mails.push_back(MakeMail("3", 1, "2026-03-11T10:00:00"));
    EXPECT_TRUE(EmailRules::AnyUnread(&mails));
}

}  // namespace
