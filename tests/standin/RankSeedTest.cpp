// The seeded boards: ranked players in every province and the whole country,
// with names and avatars, the same after a restart; a player's own row is
// that player's alone, and last week's award is paid once.
#include <set>

#include "ServicesFixture.h"
#include "standin/RankSeed.h"

namespace {

using eng::Json;

class RankSeedTest : public ServicesTest {
  protected:
    // The flag must be set first, because Reopen copies it into the config. The base SetUp would
    // only call Reopen, so it is not called here.
    void SetUp() override {
        seedRankedPlayers = true;
        Reopen();
    }
};

TEST_F(RankSeedTest, EveryProvinceHasARankedBoardWithNamesAndAvatars) {
    for (const char* province : {"北京", "广东", "西藏", "澳门"}) {
        SCOPED_TRACE(province);
        for (const char* path : {"rank", "rankHistory"}) {
            Json board = Rank(path, "me", "week", province);
            ASSERT_EQ(board["code"], 100);
            const Json& rows = board["rank"];
            ASSERT_GE(rows.size(), 20u) << path;
            ASSERT_LE(rows.size(), static_cast<size_t>(standin::GameServer::kRankRows)) << path;
            for (size_t i = 0; i < rows.size(); ++i) {
                const Json& r = rows[i];
                EXPECT_FALSE(r["nickName"].get<std::string>().empty());
                EXPECT_FALSE(r.contains("openid")) << "rows never name a player's id";
                // addData is a string that itself holds JSON, so it needs a second parse after the
                // reply's own.
                auto add = Json::parse(r["addData"].get<std::string>());
                EXPECT_GE(add["headIconId"].get<int>(), 1);
                EXPECT_LE(add["headIconId"].get<int>(), 20);
                EXPECT_GE(add["headBorderId"].get<int>(), 1);
                EXPECT_LE(add["headBorderId"].get<int>(), 20);
                // Row 0 has no row above it to compare with. From row 1 on the score may equal the
                // one above but not exceed it, so ties pass.
                if (i) {
                    EXPECT_LE(r["weekScore"], rows[i - 1]["weekScore"]) << path << " row " << i;
                }
            }
        }
    }
    Json world = Rank("rank", "me", "score", standin::GameServer::kWholeCountry);
    ASSERT_EQ(world["rank"].size(), static_cast<size_t>(standin::GameServer::kRankRows));
    // Strictly greater, so a board on which everyone has the same score would fail. Index 99 needs
    // kRankRows to be at least 100.
    EXPECT_GT(world["rank"][0]["score"].get<int>(), world["rank"][99]["score"].get<int>());
    // This week and last week are different boards.
    EXPECT_NE(Rank("rank", "me", "week", "广东")["rank"][0],
              Rank("rankHistory", "me", "week", "广东")["rank"][0]);
}

TEST_F(RankSeedTest, ARestartKeepsTheBoardsAndANewWeekGetsItsPasses) {
    const Json before = Rank("rank", "me", "week", "四川");
    const Json world = Rank("rank", "me", "score", standin::GameServer::kWholeCountry);
    Reopen();
    // Compares the whole reply, the asking player's own fields included, not just the rows.
    EXPECT_EQ(Rank("rank", "me", "week", "四川"), before);
    EXPECT_EQ(Rank("rank", "me", "score", standin::GameServer::kWholeCountry), world);
    // A week later: last week is the board that was this week's.
    now += eng::kMsPerWeek;
    // Opening with the clock a week on must give the new week a board of its own, while the old
    // rows move to rankHistory unchanged.
    Reopen();
    EXPECT_EQ(Rank("rankHistory", "me", "week", "四川")["rank"], before["rank"]);
    EXPECT_FALSE(Rank("rank", "me", "week", "四川")["rank"].empty());
}

TEST_F(RankSeedTest, OwnRowsAreEachPlayersOwn) {
    Profile("me", "广东", 4);
    Profile("other", "广东", 6);
    // The scores run from 100 to 169, yet weekScore below is 70: the weekly figure counts the
    // passes and does not add up their scores. 70 is also enough to come first among the seeded
    // players of the province.
    for (int i = 0; i < 70; ++i) Pass("me", 100 + i);
    Json mine = Rank("rank", "me", "week", "广东");
    Json theirs = Rank("rank", "other", "week", "广东");
    EXPECT_EQ(mine["selfRank"], 1);
    EXPECT_EQ(mine["selfData"]["weekScore"], 70);
    // Compared as text, so spacing and member order count too. Icon 4 comes from the Profile call
    // above, and border 2 is what Profile sends for everyone.
    EXPECT_EQ(mine["selfData"]["addData"], R"({"headIconId":4,"headBorderId":2})");
    // A player with a profile but no passes gets rank 0, meaning no place on the board, and still
    // receives a selfData row with a score of 0.
    EXPECT_EQ(theirs["selfRank"], 0);
    EXPECT_EQ(theirs["selfData"]["weekScore"], 0);
    EXPECT_EQ(theirs["selfData"]["addData"], R"({"headIconId":6,"headBorderId":2})");
    EXPECT_EQ(theirs["rank"][0], mine["rank"][0]) << "the board itself is the same for both";
}

TEST_F(RankSeedTest, LastWeeksAwardIsPaidOnce) {
    Profile("me", "广东");
    // Turns the clock back so that the three passes fall in last week, then forward again before
    // asking. The services read the clock on demand, so no Reopen is needed.
    now -= eng::kMsPerWeek;
    for (int i = 0; i < 3; ++i) Pass("me", 10 + i);
    now += eng::kMsPerWeek;
    const int place = Rank("rankHistory", "me", "week", "广东")["selfRank"].get<int>();
    // Place 0 would mean the player is not ranked, and the award checks below would then prove
    // nothing.
    ASSERT_GT(place, 0);
    Json first = Game("rankAward", Player("me"));
    EXPECT_EQ(first["award"]["week"]["value"], 1);
    EXPECT_EQ(first["award"]["week"]["rank"], place);
    Json again = Game("rankAward", Player("me"));
    // Value drops from 1 to 0 once the award is paid, while rank still reports the place. The
    // check after Reopen shows that the payment is stored and not just held in memory.
    EXPECT_EQ(again["award"]["week"]["value"], 0);
    EXPECT_EQ(again["award"]["week"]["rank"], place);
    Reopen();
    EXPECT_EQ(Game("rankAward", Player("me"))["award"]["week"]["value"], 0);
    // Seeded players are on the boards but another player's ask never pays theirs.
    EXPECT_EQ(Game("rankAward", Player("other"))["award"]["week"]["value"], 0);
}

}  // namespace
