/*
 * Exercises the mailbox commands load, read, del and add through the services' request handler. A
 * player's load returns two lists, personal mails in UMail and shared ones in GMail, and the state
 * of a shared mail is kept per player. Tests add a mail, take its id from a load, act on that id
 * and load again to see the effect, often as a second player too.
 */
#include "ServicesFixture.h"

namespace {

using eng::Json;

class MailTest : public ServicesTest {
  protected:
    // Without ids the readMailIds member is left out altogether, as load needs none; an empty
    // array would still be sent.
    Json Command(const std::string& cmd, const std::string& openId, Json ids = nullptr) {
        Json j;
        j["cmd"] = cmd;
        j["gameName"] = "Vorn_kyt";
        j["openid"] = openId;
        if (!ids.is_null()) j["readMailIds"] = ids;
        return Game("EmailApi", j);
    }
    // Returns the raw reply body, because success is a bare JSON string, quotes included, that
    // callers compare as text. An empty receiver means the sender's own mailbox.
    std::string AddWeekCardMail(const std::string& openId, Json rewards,
                                const std::string& receiver = "") {
        Json j;
        j["cmd"] = "add";
        j["gameName"] = "Vorn_kyt";
        j["emailType"] = "user";
        j["openid"] = openId;
        j["openIdArray"] = Json::array({receiver.empty() ? openId : receiver});
        j["emailTitle"] = "周卡每日奖励补领";
        j["emailContent"] = "尊敬的周卡用户,6月3日[周卡每日奖励]未领取,特此补发,请领取.";
        j["expireTime"] = "2025-06-14T12:00";
        j["rewards"] = std::move(rewards);
        return services
            ->Handle({"POST", "/game/EmailApi", {}, eng::UrlEncodeBody(eng::JsonWrite(j))})
            .body;
    }
};

TEST_F(MailTest, LoadListsOwnAndGlobalMailsWithTheirFields) {
    EXPECT_EQ(AddWeekCardMail("p1", Json::array({Json{{"name", 1000}, {"value", 60}}})),
              "\"success\"");
    Json list = Command("load", "p1");
    ASSERT_EQ(list["code"], 100);
    ASSERT_EQ(list["UMail"].size(), 1u);
    ASSERT_EQ(list["GMail"].size(), 1u);
    const Json& mine = list["UMail"][0];
    EXPECT_TRUE(mine["emailID"].is_string());
    EXPECT_EQ(mine["emailType"], 1);
    EXPECT_EQ(mine["openid"], "p1");
    EXPECT_EQ(mine["emailTitle"], "周卡每日奖励补领");
    EXPECT_EQ(mine["status"], 1);
    EXPECT_EQ(mine["rewards"], Json::parse(R"([{"name":1000,"value":60}])"));
    // ISO 8601 with the zone the server is in.
    const std::string stamp = mine["serverTimeStamp"];
    // The date and time take the first 19 characters, so index 19 holds the sign of the zone
    // offset. The offset itself depends on the machine, so only its sign is checked.
    EXPECT_EQ(stamp.substr(0, 19), "2025-06-04T12:00:00");
    EXPECT_TRUE(stamp[19] == '+' || stamp[19] == '-') << stamp;
    EXPECT_TRUE(Command("load", "p2")["UMail"].empty());
}

TEST_F(MailTest, ReadAndDeleteChangeOnlyThatPlayersView) {
    AddWeekCardMail("p1", Json::array());
    Json list = Command("load", "p1");
    std::string own = list["UMail"][0]["emailID"], global = list["GMail"][0]["emailID"];

    // One read command may mix ids from both lists.
    EXPECT_EQ(Command("read", "p1", Json::array({own, global}))["code"], 100);
    list = Command("load", "p1");
    EXPECT_EQ(list["UMail"][0]["status"], 2);
    EXPECT_EQ(list["GMail"][0]["status"], 2);
    EXPECT_EQ(Command("load", "p2")["GMail"][0]["status"], 1);

    EXPECT_EQ(Command("del", "p1", Json::array({global}))["code"], 100);
    EXPECT_TRUE(Command("load", "p1")["GMail"].empty());
    EXPECT_EQ(Command("load", "p2")["GMail"].size(), 1u);
    // A deleted mail stays deleted; another player's mail is out of reach.
    Command("read", "p1", Json::array({global}));
    EXPECT_TRUE(Command("load", "p1")["GMail"].empty());
    // The id is real but belongs to p1, so p2's delete must leave p1's mailbox with its one mail.
    Command("del", "p2", Json::array({own}));
    EXPECT_EQ(Command("load", "p1")["UMail"].size(), 1u);
}

TEST_F(MailTest, AddRefusesBadMailsWithoutTheSuccessText) {
    // The reward name is the text "1000" where a number is needed; the next call passes an object
    // where the reward list must be an array. The load afterwards shows that neither mail was
    // stored.
    EXPECT_NE(AddWeekCardMail("p1", Json::array({Json{{"name", "1000"}, {"value", 1}}})),
              "\"success\"");
    EXPECT_NE(AddWeekCardMail("p1", Json::object()), "\"success\"");
    EXPECT_TRUE(Command("load", "p1")["UMail"].empty());
    // Rewards go to the sender's own mailbox only.
    EXPECT_NE(AddWeekCardMail("p1", Json::array(), "p2"), "\"success\"");
    EXPECT_TRUE(Command("load", "p2")["UMail"].empty());
}

}  // namespace
