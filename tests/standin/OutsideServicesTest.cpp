/*
 * Sends requests straight to the in-process services, with no socket, and checks the answers of
 * the partner, content check, redeem, lookup and remote config routes. Bodies that go through the
 * fixture's Raw or Parse must come back as HTTP 200, so a refusal there shows in code, errcode or
 * msg. Calls that should end in 404 or 405 read the status from Handle instead. Token expiry is
 * reached by moving the fixture's clock, which the services read.
 */
#include "standin/OutsideServices.h"

#include "ServicesFixture.h"
#include "engine/platform/Md5.h"

namespace {

using eng::Json;

TEST_F(ServicesTest, PartnerChecksOnlyTokensItIssuedForThatApp) {
    Json issued =
        Raw("/partner/partnerApi", {{"api", "zv_issue"}, {"appid", "app1"}, {"openid", "desk_a"}});
    ASSERT_EQ(issued["code"], 0);
    const std::string token = issued["token"];
    auto check = [&](const std::string& app, const std::string& tok) {
        Json j;
        j["api"] = "zv_token";
        j["platform"] = "aw679";
        j["appid"] = app;
        j["token"] = tok;
        return Raw("/partner/partnerApi", j);
    };
    Json ok = check("app1", token);
    EXPECT_EQ(ok["code"], 0);
    EXPECT_EQ(ok["openid"], "desk_a");
    // Three refusals: a genuine token under another app id, a token that was not issued, and an
    // empty one. The first shows that the app id is checked along with the token.
    for (auto [app, tok] :
         {std::pair<std::string, std::string>{"app2", token}, {"app1", "forged"}, {"app1", ""}}) {
        Json refused = check(app, tok);
        EXPECT_NE(refused["code"], 0) << app << " " << tok;
        EXPECT_TRUE(refused["msg"].is_string());
    }
    // One millisecond past the token's life. This comes after the checks that need a live token,
    // which is refused from here on.
    now += standin::PartnerService::kTokenLifeMs + 1;
    EXPECT_NE(check("app1", token)["code"], 0);
    // A number in place of the token string, and below it a body that is not JSON, must still get
    // a JSON answer with a non-zero code.
    EXPECT_NE(Raw("/partner/partnerApi", {{"api", "zv_token"}, {"token", 5}})["code"], 0);
    EXPECT_NE(Parse(services->Handle({"POST", "/partner/partnerApi", {}, "%7b"}))["code"], 0);
}

TEST_F(ServicesTest, ContentCheckNeedsTheKeyAndRefusesBadNames) {
    auto check = [&](const std::string& ak, const std::string& name) {
        Json j;
        j["ak"] = ak;
        j["openid"] = "desk_a";
        j["nickname"] = name;
        j["avatar"] = "https://img.example/a.png";
        return Raw("/wechat/contentcheck/game_nickname_avatar_check", j)["msg"].get<std::string>();
    };
    EXPECT_EQ(check(kAccessKey, "小明"), "success");
    // The same name has just passed with the right key, so only the key can cause this refusal.
    EXPECT_NE(check("ak0000", "小明"), "success");
    EXPECT_NE(check(kAccessKey, "违规玩家"), "success");
    EXPECT_NE(check(kAccessKey, ""), "success");
    EXPECT_NE(Raw("/wechat/contentcheck/game_nickname_avatar_check", {{"ak", kAccessKey}})["msg"],
              "success");
}

TEST_F(ServicesTest, RedeemChecksTheSignAndPaysEachUserOnce) {
    auto redeem = [&](const std::string& code, const std::string& user, std::string sign = "") {
        Json j;
        j["channel"] = "WX";
        j["exchangeCode"] = code;
        j["userid"] = user;
        // Joins the MD5 hex of the channel, exchangeCode and userid pairs, in that order. An empty
        // sign argument selects this correct value; a non-empty one is sent as it is.
        j["sign"] = sign.empty() ? eng::Md5Hex("channel=WX") + eng::Md5Hex("exchangeCode=" + code) +
                                       eng::Md5Hex("userid=" + user)
                                 : sign;
        return Raw("/prax/Exchange/drawAwards", j);
    };
    Json paid = redeem("LUMORO2026", "WXdesk_a");
    ASSERT_EQ(paid["errcode"], 0);
    EXPECT_EQ(paid["data"]["awardList"], Json::parse(R"({"1000":"300","3002":"1","3003":"1"})"));
    EXPECT_EQ(redeem("LUMORO2026", "WXdesk_a")["errcode"], standin::OutsideServices::kRedeemUsed);
    EXPECT_EQ(redeem("LUMORO2026", "WXdesk_b")["errcode"], 0);
    EXPECT_EQ(redeem("NOSUCH", "WXdesk_a")["errcode"],
              standin::OutsideServices::kRedeemUnknownCode);
    // 96 characters is the length of a correct sign (three digests of 32), so this one is refused
    // for its content, not its size.
    EXPECT_EQ(redeem("NEWPLAYER", "WXdesk_a", std::string(96, 'a'))["errcode"],
              standin::OutsideServices::kRedeemBadSign);
    EXPECT_EQ(Raw("/prax/Exchange/drawAwards", {{"channel", "WX"}})["errcode"],
              standin::OutsideServices::kRedeemBadRequest);
    EXPECT_EQ(standin::OutsideServices::RedeemSign("WX", "A", "WXb").size(), 96u);
}

TEST_F(ServicesTest, LookupsShareMaterialAndRemoteConfig) {
    Json ip = Parse(services->Handle({"GET", "/api/iploc5/search/city", {}, ""}));
    EXPECT_EQ(ip["ok"], 1);
    EXPECT_EQ(ip["province"], "广东省");

    Json share =
        Parse(services->Handle({"GET", "/appsharematter/index", {{"mattercid", "1"}}, ""}));
    EXPECT_EQ(share["code"], 200);
    EXPECT_TRUE(share["data"]["share_title"].is_string());
    EXPECT_TRUE(share["data"]["share_image"].is_string());
    Json noShare =
        Parse(services->Handle({"GET", "/appsharematter/index", {{"mattercid", "x"}}, ""}));
    EXPECT_NE(noShare["code"], 200);

    auto config =
        services->Handle({"GET", "/cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json", {}, ""});
    ASSERT_EQ(config.status, 200);
    // Req reads each field into a typed variable, and ok() at the end covers the four together, so
    // a missing field or a wrong type fails the test.
    auto reader = eng::JsonReader::Parse(config.body);
    int racing = 0, piggyId = 0;
    std::string start;
    std::vector<std::string> gm;
    reader.Req("waterRacingStartLevel", racing).Req("piggyBankID", piggyId);
    reader.Req("piggyBankStartTime", start).Req("gmIDs", gm);
    EXPECT_TRUE(reader.ok()) << reader.error();
    EXPECT_EQ(
        services->Handle({"POST", "/cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json", {}, ""}).status,
        405);
    EXPECT_EQ(services->Handle({"GET", "/nothing", {}, ""}).status, 404);
}

}  // namespace
