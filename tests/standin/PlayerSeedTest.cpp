// What a new player finds in the shipped player seed (mails with and
// without rewards, invited friends), seeded once, and that one player's
// requests never reach another's mails or friends.
#include <map>
#include <set>

#include "ServicesFixture.h"

namespace {

using eng::Json;

class PlayerSeedTest : public ServicesTest {
  protected:
    void SetUp() override {
        playerSeedFile = LUMORO_SOURCE_DIR "/standin/player_seed.json";
        ServicesTest::SetUp();
    }
    Json Mail(const std::string& cmd, const std::string& openId, Json ids = nullptr) {
        Json j{{"cmd", cmd}, {"gameName", "Vorn_kyt"}, {"openid", openId}};
        if (!ids.is_null()) j["readMailIds"] = std::move(ids);
        return Game("EmailApi", j);
    }
    int Friends(const std::string& openId) {
        return Game("getShareFriends", Player(openId))["friends"].get<int>();
    }
    static std::map<std::string, int> Statuses(const Json& list) {
        std::map<std::string, int> out;
        for (const char* box : {"UMail", "GMail"})
            for (const Json& m : list[box]) out[m["emailID"].get<std::string>()] = m["status"];
        return out;
    }
};

TEST_F(PlayerSeedTest, ANewPlayerFindsMailsAndFriendsOnce) {
    Login("p1");
    Json list = Mail("load", "p1");
    ASSERT_EQ(list["code"], 100);
    const Json& own = list["UMail"];
    ASSERT_EQ(own.size(), 5u);
    int withRewards = 0, without = 0;
    std::set<std::string> stamps;
    for (const Json& m : own) {
        EXPECT_EQ(m["openid"], "p1");
        EXPECT_EQ(m["status"], 1);
        (m["rewards"].empty() ? without : withRewards) += 1;
        stamps.insert(m["serverTimeStamp"].get<std::string>());
    }
    EXPECT_EQ(withRewards, 3);
    EXPECT_EQ(without, 2);
    // Sent over the last days, two of them at the same time.
    EXPECT_EQ(stamps.size(), 4u);
    EXPECT_EQ(list["GMail"].size(), 1u);
    EXPECT_EQ(Friends("p1"), 4);

    // Later requests and a restart seed nothing again.
    Login("p1");
    Mail("load", "p1");
    Reopen();
    EXPECT_EQ(Mail("load", "p1")["UMail"].size(), 5u);
    EXPECT_EQ(Friends("p1"), 4);
}

TEST_F(PlayerSeedTest, OnePlayersRequestsReachOnlyThatPlayersData) {
    Login("p1");
    Login("p2");
    const auto p1Before = Statuses(Mail("load", "p1"));
    const auto p2Before = Statuses(Mail("load", "p2"));
    Json p2Own = Json::array();
    const Json p2List = Mail("load", "p2");
    for (const Json& m : p2List["UMail"]) p2Own.push_back(m["emailID"]);
    ASSERT_EQ(p2Own.size(), 5u);
    // p1 names p2's mails: accepted as a request, but nothing of p2's changes.
    EXPECT_EQ(Mail("read", "p1", p2Own)["code"], 100);
    EXPECT_EQ(Mail("del", "p1", p2Own)["code"], 100);
    EXPECT_EQ(Statuses(Mail("load", "p2")), p2Before);
    EXPECT_EQ(Statuses(Mail("load", "p1")), p1Before);
    for (const Json& id : p2Own) EXPECT_FALSE(p1Before.count(id.get<std::string>())) << id;

    // A mail to everyone read and deleted by p1 stays unread for p2.
    const std::string global = Mail("load", "p1")["GMail"][0]["emailID"];
    Mail("read", "p1", Json::array({global}));
    Mail("del", "p1", Json::array({global}));
    EXPECT_TRUE(Mail("load", "p1")["GMail"].empty());
    EXPECT_EQ(Statuses(Mail("load", "p2"))[global], 1);

    // Friends are counted per sharer.
    Json share = Player("p3");
    share["shareOpenid"] = "p2";
    EXPECT_EQ(Game("wxshare", share)["code"], 100);
    EXPECT_EQ(Friends("p2"), 5);
    EXPECT_EQ(Friends("p1"), 4);
}

}  // namespace
