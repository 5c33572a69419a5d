// The config tables are data the code indexes by id and level: these checks catch the rows
// that would make a lookup throw, a dialog come up empty or a purchase grant twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/ContentFiles.h"

namespace {

using content::Json;
using content::LoadJson;

Json Table(const std::string& name) {
    return LoadJson("maingame/cfgs/" + name);
}

constexpr int kCoin = 1000;
constexpr int kHomeBg = 5000;
constexpr int kHeadIcon = 7000;
constexpr int kHeadBorder = 7001;
// These stay in kGrantable, so a pass or level reward may contain them. Only the goods of iap_item
// products must not.
constexpr int kVip1 = 4001, kVip2 = 4003, kVip3 = 4004;

// Reward ids the item manager's AddReward grants (WeekCard 4002 only logs a configuration
// error and HomeBg 5000 throws, so neither belongs in a reward list).
const std::set<int> kGrantable = {1000, 2000, 2001, 3001, 3002, 3003, 3004, 3005, 3006,
                                  3007, 3008, 4000, 4001, 4003, 4004, 6000, 7000, 7001};

// Copies the rows, so the map outlives the parsed table. When an id repeats, the last row silently
// replaces the earlier ones, so uniqueness has to be checked separately. A row without the field
// throws and fails the test.
std::map<int, Json> ById(const Json& rows, const char* field) {
    std::map<int, Json> byId;
    for (const Json& row : rows) byId[row.at(field).get<int>()] = row;
    return byId;
}

std::set<int> Ids(const Json& rows, const char* field) {
    std::set<int> ids;
    for (const Json& row : rows) ids.insert(row.at(field).get<int>());
    return ids;
}

// Counts entries, not coins: a single entry with rewardCount 500 gives 1.
int CoinEntries(const Json& rewards) {
    return static_cast<int>(std::count_if(rewards.begin(), rewards.end(), [](const Json& r) {
        return r.at("rewardId").get<int>() == kCoin;
    }));
}

// Loading is asserted for each table because the type and emptiness checks mean nothing without a
// parsed value. empty() covers both an array without rows and an object without members.
TEST(ContentTables, EveryTableParsesWithItsTopLevelShape) {
    const std::vector<std::pair<std::string, Json::value_t>> cases = {
        {"level_reward", Json::value_t::array},     {"level_reward2", Json::value_t::array},
        {"iap_item", Json::value_t::array},         {"level_data", Json::value_t::array},
        {"block_pass", Json::value_t::array},       {"home_bg", Json::value_t::array},
        {"endless_treasure", Json::value_t::array}, {"head_config", Json::value_t::object},
    };
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(name);
        Json table;
        ASSERT_NO_THROW(table = Table(name));
        EXPECT_EQ(table.type(), type);
        EXPECT_FALSE(table.empty());
    }
}

// For backgrounds, avatars and frames rewardCount is not an amount but the id of the item: reward
// 7000 with count 5 means avatar 5. That is why the count is looked up in the id sets gathered
// first.
TEST(ContentTables, EveryRewardHasAGrantRuleAndAPositiveCount) {
    const Json heads = Table("head_config");
    const std::set<int> avatars = Ids(heads.at("headIconList"), "id");
    const std::set<int> frames = Ids(heads.at("headBorderList"), "id");
    const std::set<int> backgrounds = Ids(Table("home_bg"), "bgId");
    content::ForEachRewardList([&](const std::string& where, const Json& list) {
        SCOPED_TRACE(where);
        // Inside the lambda an assert ends only the current visit, and the remaining lists are
        // still checked.
        ASSERT_TRUE(list.is_array());
        for (const Json& reward : list) {
            const int id = reward.at("rewardId").get<int>();
            const int count = reward.at("rewardCount").get<int>();
            // Since count doubles as an id, this also rules out background 0 as a reward, although
            // home_bg contains it.
            EXPECT_GT(count, 0) << "reward " << id;
            // A background milestone of the journey is its own single entry, chosen on the
            // map and never passed to AddReward.
            if (id == kHomeBg) {
                // The space after the table name matters: without it the prefix would also match
                // labels from level_reward2.
                EXPECT_TRUE(where.starts_with("level_reward ") && list.size() == 1) << where;
                EXPECT_TRUE(backgrounds.contains(count)) << "background " << count;
                // Skips the grant check below, which 5000 would fail because it is not in
                // kGrantable.
                continue;
            }
            EXPECT_TRUE(kGrantable.contains(id)) << "reward id without a grant rule: " << id;
            if (id == kHeadIcon) {
                EXPECT_TRUE(avatars.contains(count)) << "avatar " << count;
            }
            if (id == kHeadBorder) {
                EXPECT_TRUE(frames.contains(count)) << "frame " << count;
            }
        }
    });
}

TEST(ContentTables, EveryStoredLevelHasOneDifficultyRow) {
    const Json rows = Table("level_data");
    std::map<int, int> seen;
    for (const Json& row : rows) {
        const int level = row.at("level").get<int>();
        const int difficult = row.at("difficult").get<int>();
        ++seen[level];
        EXPECT_TRUE(difficult >= 1 && difficult <= 3) << "level " << level;
        EXPECT_TRUE(row.at("desc").is_string());
    }
    // Indexing the map adds a zero for an absent level, so a gap shows up as 0 instead of 1 and a
    // duplicate as 2.
    for (int level = 1; level <= 1290; ++level) EXPECT_EQ(seen[level], 1) << "level " << level;
    // After the loop the map holds at least the keys 1 to 1290. A larger size therefore means some
    // row lies outside that range, such as level 0 or 1291.
    EXPECT_EQ(seen.size(), 1290u);
}

// Works in three passes: each row on its own while counting ids, then uniqueness and the products
// that must exist, then rules for particular products. The last pass uses a map by id, which would
// hide duplicates, so counting comes first.
TEST(ContentTables, ProductsTheGameSellsExistOnceWithSensibleGoods) {
    const Json items = Table("iap_item");
    std::map<int, int> count;
    for (const Json& item : items) {
        const int id = item.at("productId").get<int>();
        ++count[id];
        SCOPED_TRACE(id);
        EXPECT_GT(item.at("rbm").get<int>(), 0);
        EXPECT_FALSE(item.at("productName").get<std::string>().empty());
        EXPECT_FALSE(item.at("rewardList").empty());
        // A VIP reward inside a product raises a second purchase of that tier.
        for (const Json& r : item.at("rewardList")) {
            const int rid = r.at("rewardId").get<int>();
            EXPECT_TRUE(rid != kVip1 && rid != kVip2 && rid != kVip3);
        }
        // Products 2000 to 2999 must hold exactly one coin entry. Other rewards may stand beside
        // it.
        if (id >= 2000 && id < 3000) {
            EXPECT_EQ(CoinEntries(item.at("rewardList")), 1);
        }
    }
    std::vector<int> named = {2002, 2003, 3001, 3002, 4001, 4003, 4004, 5001, 7001, 8001};
    for (int id = 6001; id <= 6006; ++id) named.push_back(id);
    for (int id = 9001; id <= 9004; ++id) named.push_back(id);
    // A product absent from the table is counted as 0 here, so this catches missing products as
    // well as repeated ones.
    for (int id : named) EXPECT_EQ(count[id], 1) << "product " << id;
    for (const auto& [id, n] : count) EXPECT_EQ(n, 1) << "product listed twice: " << id;

    const auto byId = ById(items, "productId");
    bool hasCoinPack = false, has328 = false;
    for (const auto& [id, item] : byId) {
        // Ids below 2000 are the coin packs. Each must list coins as its first reward, and at
        // least one must have an rbm of 328.
        if (id >= 2000) continue;
        hasCoinPack = true;
        has328 = has328 || item.at("rbm").get<int>() == 328;
        EXPECT_EQ(item.at("rewardList").at(0).at("rewardId").get<int>(), kCoin) << id;
    }
    EXPECT_TRUE(hasCoinPack);
    EXPECT_TRUE(has328) << "the coin pack hidden from new players";
    EXPECT_GE(byId.at(7001).at("rewardList").size(), 6u) << "first charge shows five icons";

    // Each stage of the saving pot pays the coins its panel promises.
    const int stages[] = {2800, 6000, 12400, 18800};
    for (int n = 1; n <= 4; ++n) {
        const Json& goods = byId.at(9000 + n).at("rewardList");
        // Must be an assert, since goods[0] on an empty constant array is undefined behaviour.
        // With n = 3, product 9003 has to pay stages[2], 12400 coins.
        ASSERT_EQ(goods.size(), 1u);
        EXPECT_EQ(goods[0].at("rewardId").get<int>(), kCoin);
        EXPECT_EQ(goods[0].at("rewardCount").get<int>(), stages[n - 1]);
    }
}

// Each step is matched against the product it names, so changing the rewards of a paid step means
// changing iap_item as well.
TEST(ContentTables, EndlessTreasureIsAChainWhosePaidStepsAreItsProducts) {
    const Json steps = Table("endless_treasure");
    const auto products = ById(Table("iap_item"), "productId");
    ASSERT_GE(steps.size(), 6u) << "the screen shows six cards";
    std::set<int> paid;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Json& step = steps[i];
        // Ids follow position, starting at 1: the row at index 0 has endlessId 1. A gap, a repeat
        // or a swapped pair fails here.
        EXPECT_EQ(step.at("endlessId").get<int>(), static_cast<int>(i) + 1);
        EXPECT_FALSE(step.at("rewardList").empty());
        // A free step may leave productId out or give it as zero or less, and the product checks
        // are then skipped.
        const int pid = step.value("productId", 0);
        if (pid <= 0) continue;
        EXPECT_TRUE(pid >= 6001 && pid <= 6006) << pid;
        // insert() reports false in second when the product is already in the set, which is how a
        // repeat is noticed.
        EXPECT_TRUE(paid.insert(pid).second) << "product on two steps: " << pid;
        // The purchase delivers the product's goods and counts as the step's claim.
        ASSERT_TRUE(products.contains(pid));
        // Array comparison respects order, so the same rewards listed in another sequence count as
        // different.
        EXPECT_EQ(products.at(pid).at("rewardList"), step.at("rewardList")) << pid;
    }
    // The checks in the loop reject wrong or repeated products. Comparing the whole set also
    // proves that none of the six is left out.
    EXPECT_EQ(paid, (std::set<int>{6001, 6002, 6003, 6004, 6005, 6006}));
    EXPECT_EQ(steps[0].value("productId", 0), 0) << "the chain opens with a free step";
}

// Grades run from 0 to 30, with id equal to the row index. Grade 0 is exempt from the positive exp
// and from the limit of four rewards, but it still needs at least one reward on both tracks.
TEST(ContentTables, BadgePassHasThirtyOneGradesInOrder) {
    const Json grades = Table("block_pass");
    ASSERT_EQ(grades.size(), 31u);
    for (int g = 0; g < 31; ++g) {
        const Json& row = grades[g];
        SCOPED_TRACE(g);
        EXPECT_EQ(row.at("id").get<int>(), g);
        if (g > 0) {
            EXPECT_GT(row.at("exp").get<int>(), 0);
        }
        for (const char* track : {"freeRewards", "vipRewards"}) {
            const size_t n = row.at(track).size();
            EXPECT_GE(n, 1u) << track;
            // A gift box previews two to four rewards.
            if (g > 0 && n > 1) {
                EXPECT_LE(n, 4u) << track;
            }
        }
    }
}

// With exactly 20 items and id equal to index + 1, an item can be fetched as items[id - 1], which
// the frame loop at the end relies on.
TEST(ContentTables, AvatarsAndFramesRunFromOneWithoutGaps) {
    const Json heads = Table("head_config");
    for (const char* list : {"headIconList", "headBorderList"}) {
        SCOPED_TRACE(list);
        const Json& items = heads.at(list);
        ASSERT_EQ(items.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            const Json& item = items[i];
            EXPECT_EQ(item.at("id").get<int>(), i + 1);
            const int type = item.at("type").get<int>();
            EXPECT_TRUE(type >= 0 && type <= 2);
            if (type == 2) {
                EXPECT_GT(item.at("unlockValue").get<int>(), 0) << "days of a grant";
            }
            // An item with unlockType 1 cannot be of type 0, the type of the free first item.
            if (item.at("unlockType").get<int>() == 1) {
                EXPECT_NE(type, 0);
            }
        }
        EXPECT_EQ(items[0].at("type").get<int>(), 0) << "id 1 is the free fallback";
    }
    // Ids 13 to 20 sit at indices 12 to 19. Only the border list has this rule, and both type and
    // unlockType must be 2.
    for (int id = 13; id <= 20; ++id) {
        const Json& frame = heads.at("headBorderList")[id - 1];
        EXPECT_EQ(frame.at("type").get<int>(), 2) << "ranking frame " << id;
        EXPECT_EQ(frame.at("unlockType").get<int>(), 2) << "ranking frame " << id;
    }
}

TEST(ContentTables, JourneyMilestonesRiseAndBackgroundsExist) {
    const Json fixed = Table("level_reward");
    const std::set<int> backgrounds = Ids(Table("home_bg"), "bgId");
    EXPECT_TRUE(backgrounds.contains(0)) << "the default background";
    int previous = 0;
    for (const Json& row : fixed) {
        const int level = row.at("level").get<int>();
        // Starting from 0, the strict comparison requires the first level to be at least 1 and
        // rejects repeats: 10, 20, 20 fails at the third row.
        EXPECT_GT(level, previous) << "milestones at distinct, rising levels";
        previous = level;
        EXPECT_FALSE(row.at("rewardPairList").empty()) << level;
    }
    const Json repeating = Table("level_reward2");
    ASSERT_FALSE(repeating.empty());
    for (const Json& row : repeating) {
        // Guards the [0] on the next line, which needs at least one entry. Unlike the fixed table,
        // this one has no rule on the order of its levels.
        ASSERT_FALSE(row.at("rewardPairList").empty());
        EXPECT_NE(row.at("rewardPairList")[0].at("rewardId").get<int>(), kHomeBg);
    }
    for (const Json& bg : Table("home_bg")) EXPECT_FALSE(bg.at("name").get<std::string>().empty());
}

}  // namespace
