// Each endpoint's body (members in order, as sent before encoding) and how
// its reply is read.
#include <functional>
#include <vector>

#include "NetFixture.h"
#include "core/ObjCache.h"
#include "data/EmailInfo.h"
#include "engine/platform/Md5.h"
#include "engine/platform/UrlEncoding.h"
#include "net/HttpText.h"

namespace {
// The JSON text of a form-encoded body.
std::string Decoded(const std::string& encoded) {
    // A body that cannot be decoded fails the calling test, which then goes on with whatever text
    // was produced.
    std::string out;
    EXPECT_TRUE(eng::UrlDecode(encoded, out));
    return out;
}
}  // namespace

// The fixture gives the player a known level, open id and nickname. Requests stay in
// transport->sent until a test answers them, so a test checks the body first, then replies and
// runs a frame to have the reply read.
class Endpoints : public NetTest {
  protected:
    void SetUp() override {
        // The data must exist before SetLevel changes it. Level 12 comes back as "score":12 in the
        // bodies below.
        DataMgr::Init();
        DataMgr::SetLevel(12);
        PlayerInfo::Get().SetOpenId("openA");
        PlayerInfo::Get().SetNickName("小明");
        http = MakeHttp();
    }
    // Reads the newest request, so at least one must have been sent; back() on an empty list is
    // undefined.
    std::string LastBody() { return Decoded(transport->sent.back().request.body); }
    std::string LastUrl() { return transport->sent.back().request.url; }
    MyHttp* http = nullptr;
};

// Bodies are compared as whole strings, so a change in member order, escaping or number format
// fails here even when the JSON means the same.
TEST_F(Endpoints, GameServerBodiesKeepTheirMemberOrder) {
    struct Case {
        const char* name;
        std::function<void(MyHttp*)> call;
        const char* url;
        const char* body;
    };
    const Case cases[] = {
        {"pass", [](MyHttp* h) { h->PassMainGame(301, 17); }, "https://game.test/api/pass",
         "{\"openid\":\"openA\",\"score\":12,\"platform\":\"aw679\",\"levelInfo\":{\"level\":301,"
         "\"step\":17}}"},
        {"friends", [](MyHttp* h) { h->GetInviteInfo(nullptr); },
         "https://game.test/api/getShareFriends", "{\"openid\":\"openA\",\"platform\":\"aw679\"}"},
        {"sharer", [](MyHttp* h) { h->UploadSharerOpenId("me", "friend"); },
         "https://game.test/api/wxshare",
         "{\"openid\":\"me\",\"shareOpenid\":\"friend\",\"platform\":\"aw679\"}"},
        {"award", [](MyHttp* h) { h->GetRankAward(nullptr); }, "https://game.test/api/rankAward",
         "{\"openid\":\"openA\",\"platform\":\"aw679\"}"},
        {"week", [](MyHttp* h) { h->GetWeeklyRankData("广东", nullptr); },
         "https://game.test/api/rank",
         "{\"openid\":\"openA\",\"rank\":\"week\",\"platform\":\"aw679\",\"province\":"
         "\"\\u5E7F\\u4E1C\"}"},
        {"last week", [](MyHttp* h) { h->GetLastWeeklyRankData("", nullptr); },
         "https://game.test/api/rankHistory",
         "{\"openid\":\"openA\",\"rank\":\"week\",\"platform\":\"aw679\",\"province\":\"\"}"},
        {"all time", [](MyHttp* h) { h->GetWorldRankData("", nullptr); },
         "https://game.test/api/rank",
         "{\"openid\":\"openA\",\"rank\":\"score\",\"platform\":\"aw679\",\"province\":\"\"}"},
        {"head", [](MyHttp* h) { h->UploadHeadInfo(3, 2, "北京"); }, "https://game.test/api/wxuser",
         "{\"openid\":\"openA\",\"platform\":\"aw679\",\"province\":\"\\u5317\\u4EAC\",\"addData\":"
         "\"{\\\"headIconId\\\":3,\\\"headBorderId\\\":2}\"}"},
        {"name only", [](MyHttp* h) { h->UploadNameAndAvatartUrl("Ann", ""); },
         "https://game.test/api/wxuser",
         "{\"openid\":\"openA\",\"nickName\":\"Ann\",\"platform\":\"aw679\"}"},
        {"name and avatar", [](MyHttp* h) { h->UploadNameAndAvatartUrl("Ann", "http://a/b.png"); },
         "https://game.test/api/wxuser",
         "{\"openid\":\"openA\",\"nickName\":\"Ann\",\"platform\":\"aw679\",\"avatarUrl\":\"http://"
         "a/b.png\"}"},
        {"read",
         [](MyHttp* h) {
             h->ReadEmail({"m1", "m2"}, nullptr);
         },
         "https://game.test/api/EmailApi",
         "{\"cmd\":\"read\",\"gameName\":\"Vorn_kyt\",\"openid\":\"openA\",\"readMailIds\":[\"m1\","
         "\"m2\"]}"},
        {"delete", [](MyHttp* h) { h->DeleteEmail({"m1"}, nullptr); },
         "https://game.test/api/EmailApi",
         "{\"cmd\":\"del\",\"gameName\":\"Vorn_kyt\",\"openid\":\"openA\",\"readMailIds\":[\"m1\"]"
         "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(http);
        EXPECT_EQ(LastUrl(), c.url);
        EXPECT_EQ(LastBody(), c.body);
        // These calls set no time-out of their own, unlike the login request, which asks for 6
        // seconds.
        EXPECT_EQ(transport->sent.back().request.timeoutSeconds, 0);
    }
}

TEST_F(Endpoints, UploadSendsTheSaveAndNothingWithoutAnOpenId) {
    // The stored local version is what the upload sends as dataVersion.
    store->SetInt("LocalDataVersion", 4);
    http->UploadGameData();
    const std::string body = LastBody();
    // rfind with position 0 can match only at the start, so this is a prefix test. The save text
    // itself is left open because its full content is not the point here.
    EXPECT_EQ(
        body.rfind(
            "{\"dataVersion\":4,\"openid\":\"openA\",\"platform\":\"aw679\",\"gameData\":\"{", 0),
        0u)
        << body;
    // The quote before the comma closes the gameData string, so score lies beside the save and not
    // within it.
    EXPECT_NE(body.find("\",\"score\":12}"), std::string::npos);
    // With no open id both calls return without sending, so the count stays at the one upload made
    // above.
    PlayerInfo::Get().ResetForTests();
    http->UploadGameData();
    http->PassMainGame(1, 1);
    EXPECT_EQ(transport->sent.size(), 1u);
}

TEST_F(Endpoints, WeeklyBoardsCallBackOnceEvenWhenTheCallbackThrows) {
    // The lambdas copy this local pointer, so they need not capture the fixture.
    MyHttp* h = http;
    const std::vector<std::function<void(MyHttp::RankCallback)>> requests = {
        [h](MyHttp::RankCallback cb) { h->GetWeeklyRankData("", std::move(cb)); },
        [h](MyHttp::RankCallback cb) { h->GetLastWeeklyRankData("", std::move(cb)); },
        [h](MyHttp::RankCallback cb) { h->GetWorldRankData("", std::move(cb)); },
    };
    for (const auto& request : requests) {
        int calls = 0;
        request([&calls](bool ok, RankDataPtr) {
            ++calls;
            // Throwing only on success makes a second call visible: if the code caught the
            // exception and then reported failure through the same callback, calls would reach 2.
            if (ok) throw std::runtime_error("panel broke");
        });
        // Reply tells whether it found an open request. The second path is tried only when the
        // first found none, which lets one statement serve all three boards.
        ASSERT_TRUE(transport->Reply("/rank",
                                     "{\"code\":100,\"selfRank\":1,\"selfData\":{\"weekScore\":3,"
                                     "\"score\":4,\"addData\":\"{}\"},\"rank\":[]}") ||
                    transport->Reply("/rankHistory",
                                     "{\"code\":100,\"selfRank\":1,\"selfData\":{\"weekScore\":3,"
                                     "\"score\":4,\"addData\":\"{}\"},\"rank\":[]}"));
        Frames(1);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(log.Contains("===>ExecuteRankCallback Failed! msg:panel broke"));
}

TEST_F(Endpoints, RankRepliesAreReadByBoard) {
    // Each field gets a different value, so every expectation below shows which source the reader
    // took: the game profile, the platform profile or the reply.
    MyHttp::SelfInfo self;
    self.wxHeadIconAddr = "http://me/pic.png";
    self.headName = "我";
    self.playerAvatarUrl = "http://platform/me.png";
    self.playerNickName = "小明";
    self.headIconId = 6;
    self.headBorderId = 4;
    // The own place is 2, so the second row is the player's. Its score of 12 differs from the 13
    // in selfData to tell the two apart.
    const std::string reply =
        "{\"code\":100,\"selfRank\":2,\"selfData\":{\"weekScore\":9,\"score\":13,"
        "\"addData\":\"{\\\"headIconId\\\":3}\"},\"rank\":["
        "{\"avatarUrl\":\"u1\",\"nickName\":\"甲\",\"weekScore\":20,\"score\":0,\"addData\":\"{"
        "\\\"headBorderId\\\":2}\"},"
        "{\"avatarUrl\":\"u2\",\"nickName\":\"乙\",\"weekScore\":9,\"score\":12,\"addData\":\"{}\"}"
        "]}";
    // The weekly board shows weekScore unchanged and takes the own name and picture from headName
    // and wxHeadIconAddr.
    RankData week = MyHttp::ReadRankReply(reply, MyHttp::Board::Weekly, self);
    EXPECT_EQ(week.myRankItemData.rank, 2);
    EXPECT_EQ(week.myRankItemData.score, 9);
    EXPECT_EQ(week.myRankItemData.name, "我");
    EXPECT_EQ(week.myRankItemData.avatarUrl, "http://me/pic.png");
    // addData wins over the local profile: icon 3 replaces 6. A member that addData lacks does not
    // fall back to the profile, so the border is 1 and not 4.
    EXPECT_EQ(week.myRankItemData.headIconId, 3);
    EXPECT_EQ(week.myRankItemData.headBorderId, 1);
    ASSERT_EQ(week.rankList.size(), 2u);
    // Rows carry no rank of their own; it is the position in the list, counted from 1.
    EXPECT_EQ(week.rankList[0].rank, 1);
    EXPECT_EQ(week.rankList[0].headBorderId, 2);
    EXPECT_EQ(week.rankList[1].name, "小明");  // the own place shows the platform nickname
    EXPECT_EQ(week.rankList[1].score, 9);

    // The all-time board uses score less one, never below zero: 13 shows as 12, 12 as 11, and 0
    // stays 0. The own entry now takes the platform name and picture.
    RankData all = MyHttp::ReadRankReply(reply, MyHttp::Board::AllTime, self);
    EXPECT_EQ(all.myRankItemData.score, 12);
    EXPECT_EQ(all.myRankItemData.name, "小明");
    EXPECT_EQ(all.myRankItemData.avatarUrl, "http://platform/me.png");
    EXPECT_EQ(all.rankList[0].score, 0);
    EXPECT_EQ(all.rankList[1].score, 11);

    // selfData has no addData at all here, so the icon and border do come from the local profile.
    // A rank member that is text instead of an array gives an empty list, not an error.
    const std::string unranked =
        "{\"code\":100,\"selfRank\":0,\"selfData\":{\"weekScore\":0},\"rank\":\"none\"}";
    RankData last = MyHttp::ReadRankReply(unranked, MyHttp::Board::LastWeek, self);
    EXPECT_EQ(last.myRankItemData.headIconId, 6);
    EXPECT_EQ(last.myRankItemData.headBorderId, 4);
    EXPECT_TRUE(last.rankList.empty());

    // A listed row must have addData. One row without it makes the whole reply throw; the row is
    // not skipped.
    const std::string rowWithoutAddData =
        "{\"code\":100,\"selfRank\":0,\"selfData\":{\"weekScore\":0,\"addData\":\"{}\"},"
        "\"rank\":[{\"avatarUrl\":\"u\",\"nickName\":\"n\",\"weekScore\":1}]}";
    EXPECT_THROW(MyHttp::ReadRankReply(rowWithoutAddData, MyHttp::Board::Weekly, self),
                 std::runtime_error);
}

TEST_F(Endpoints, RankAwardAndInviteReplies) {
    // A code other than 100 means no award and gives null, while code 100 without the award member
    // is a broken reply and throws. Callers have to handle both.
    EXPECT_EQ(MyHttp::ReadRankAward("{\"code\":7}"), nullptr);
    auto vo = MyHttp::ReadRankAward(
        "{\"code\":100,\"award\":{\"week\":{\"value\":1,\"rank\":3,\"time\":1700000000000}}}");
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->value, 1);
    EXPECT_EQ(vo->rank, 3);
    // The time is in milliseconds and far beyond 32 bits, so the field must stay a 64-bit type.
    EXPECT_EQ(vo->timeMs, 1700000000000);
    EXPECT_THROW(MyHttp::ReadRankAward("{\"code\":100}"), std::runtime_error);

    std::vector<int> friends;
    http->GetInviteInfo([&](int n) { friends.push_back(n); });
    transport->Reply("getShareFriends", "{\"code\":100,\"friends\":4}");
    http->GetInviteInfo([&](int n) { friends.push_back(n); });
    // A refused request does not call back at all, so the list holds only the 4 from the first
    // one.
    transport->Reply("getShareFriends", "{\"code\":3}");
    Frames(1);
    EXPECT_EQ(friends, std::vector<int>{4});
}

// Three outcomes must stay apart: passed, refused and no verdict. An answer that is not JSON
// counts as refused; only a failed request leaves the verdict open.
TEST_F(Endpoints, ContentCheckKeepsTheKeyOutOfTheLogAndTellsNoVerdictApart) {
    struct Case {
        const char* reply;  // null: the service is unreachable
        int expect;         // 1 pass, 0 refused, -1 no verdict
    };
    const Case cases[] = {
        {"{\"msg\":\"SUCCESS\"}", 1}, {"{\"msg\":\"risky\"}", 0}, {"oops", 0}, {nullptr, -1}};
    for (const Case& c : cases) {
        // The item is returned at once and filled in when a later frame reads the reply.
        AAItemPtr item = http->CheckAvatarAndNickName("openA", "nick", "http://a");
        EXPECT_EQ(LastBody(),
                  "{\"ak\":\"ak0123456789012345678901234567\",\"openid\":\"openA\",\"nickname\":"
                  "\"nick\",\"avatar\":\"http://a\"}");
        EXPECT_EQ(LastUrl(), "https://check.test/wechat/contentcheck/game_nickname_avatar_check");
        c.reply ? transport->Reply("game_nickname_avatar_check", c.reply)
                : transport->Fail("game_nickname_avatar_check");
        Frames(1);
        // isOk means the request has finished, not that the name passed: it is true for the
        // refused and unreachable cases too.
        ASSERT_TRUE(item->isOk);
        const bool* verdict = item->As<bool>();
        // As gives null when the item holds no bool, and that null is the missing verdict. Reading
        // it as false would turn a network fault into a refusal.
        EXPECT_EQ(verdict ? (*verdict ? 1 : 0) : -1, c.expect)
            << (c.reply ? c.reply : "unreachable");
    }
    // The key has to be in the body, as compared above, but must not reach the log.
    EXPECT_FALSE(log.Contains("ak0123456789"));
    EXPECT_TRUE(log.Contains("==>CheckAvatarAndNickName error! msg:risky"));
}

TEST_F(Endpoints, RedeemIsSignedAndReadsCountsWrittenAsText) {
    AAItemPtr item = http->ChangeCdKeyAAItem("openA", "CODE1");
    // The sign joins the MD5 hex digests of the three name=value pairs in body order. Three
    // digests of 32 characters give the 96 checked below. The userid is the open id with WX in
    // front, and it is signed in that form.
    const std::string sign = eng::Md5Hex("channel=WX") + eng::Md5Hex("exchangeCode=CODE1") +
                             eng::Md5Hex("userid=WXopenA");
    EXPECT_EQ(LastBody(),
              "{\"channel\":\"WX\",\"exchangeCode\":\"CODE1\",\"userid\":\"WXopenA\",\"sign\":\"" +
                  sign + "\"}");
    EXPECT_EQ(sign.size(), 96u);
    // Counts arrive as text. The zero count under 3001 and the entry under 99 are both dropped,
    // which leaves 200 coins.
    transport->Reply(
        "drawAwards",
        "{\"errcode\":0,\"data\":{\"awardList\":{\"3001\":\"0\",\"1000\":\"200\",\"99\":\"5\"}}}");
    Frames(1);
    const auto* rewards = item->As<std::vector<RewardPair>>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0].rewardId, RewardID::Coin);
    EXPECT_EQ((*rewards)[0].rewardCount, 200);

    struct Case {
        const char* reply;
        bool logged;
    };
    // Three ways to end with no result. A count written as a number cannot be read and is logged.
    // An error code, or a list whose entries are all dropped, ends quietly, and the latter gives
    // no value instead of an empty list.
    const Case nulls[] = {
        {"{\"errcode\":0,\"data\":{\"awardList\":{\"1000\":200}}}", true},
        {"{\"errcode\":5}", false},
        {"{\"errcode\":0,\"data\":{\"awardList\":{\"3001\":\"0\"}}}", false},
    };
    for (const Case& c : nulls) {
        // Cleared per case, since an error logged by the first would otherwise satisfy the later
        // checks.
        log.Clear();
        AAItemPtr i = http->ChangeCdKeyAAItem("openA", "CODE2");
        transport->Reply("drawAwards", c.reply);
        Frames(1);
        EXPECT_TRUE(i->isOk);
        EXPECT_FALSE(i->res.has_value()) << c.reply;
        EXPECT_EQ(log.Contains("===>解析返回失败"), c.logged) << c.reply;
    }
}

TEST_F(Endpoints, ProvinceAndShareMaterialQueries) {
    std::vector<std::string> provinces;
    // A failure is recorded as "-", so the list shows both that the callback ran and how it ended.
    auto onProvince = [&](bool ok, const std::string& p) { provinces.push_back(ok ? p : "-"); };
    http->GetProvince(onProvince);
    EXPECT_EQ(LastUrl(), "https://ip.test/api/iploc5/search/city");
    transport->Reply("city", "{\"ok\":1,\"province\":\"广东\"}");
    http->GetProvince(onProvince);
    transport->Reply("city", "{\"ok\":0}");
    Frames(1);
    EXPECT_EQ(provinces, (std::vector<std::string>{"广东", "-"}));

    // The question marks would remain if the callback did not run, so they cannot be mistaken for
    // an empty answer.
    std::string title = "?", image = "?";
    http->GetShareInfo([&](const std::string& t, const std::string& i) { title = t, image = i; });
    EXPECT_EQ(LastUrl(), "https://share.test/appsharematter/index?mattercid=7");
    // This service reports success with code 200, where the game server uses 100.
    transport->Reply(
        "mattercid=7",
        "{\"code\":200,\"data\":{\"share_title\":\"来玩\",\"share_image\":\"http://s.png\"}}");
    Frames(1);
    EXPECT_EQ(title, "来玩");
    EXPECT_EQ(image, "http://s.png");
}

TEST_F(Endpoints, WeekCardMailCountsOnlyTheQuotedSuccess) {
    const std::vector<RewardPair> daily = {{RewardID::Coin, 100}, {RewardID::Prop_Hammer, 1}};
    std::vector<bool> results;
    // The first argument multiplies the daily rewards: for 2, the 100 coins become 200 and the
    // single hammer becomes 2, as the end of the body shows.
    http->SendWCEmail(2, "2026年03月09日-2026年03月10日", daily,
                      [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(
        LastBody(),
        "{\"cmd\":\"add\",\"gameName\":\"Vorn_kyt\",\"emailType\":\"user\",\"openid\":\"openA\","
        "\"openIdArray\":[\"openA\"],\"emailTitle\":"
        "\"\\u5468\\u5361\\u6BCF\\u65E5\\u5956\\u52B1\\u8865\\u9886\","
        "\"emailContent\":\"\\u5C0A\\u656C\\u7684\\u5468\\u5361\\u7528\\u6237,"
        "2026\\u5E7403\\u670809\\u65E5-2026\\u5E7403\\u670810\\u65E5"
        "[\\u5468\\u5361\\u6BCF\\u65E5\\u5956\\u52B1]\\u672A\\u9886\\u53D6,"
        "\\u7279\\u6B64\\u8865\\u53D1,\\u8BF7\\u9886\\u53D6.\","
        "\"expireTime\":\"2026-03-21T10:00\",\"rewards\":[{\"name\":1000,\"value\":200},{\"name\":"
        "3003,\"value\":2}]}");
    // The success answer is a JSON string, so its quotes belong to it. The same word without
    // quotes, sent next, counts as a failure.
    transport->Reply("EmailApi", "\"success\"");
    http->SendWCEmail(1, "t", daily, [&](bool ok) { results.push_back(ok); });
    transport->Reply("EmailApi", "success");
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    PlayerInfo::Get().ResetForTests();
    // Without an open id the call only logs. The callback has not run, so results keeps its two
    // entries.
    http->SendWCEmail(1, "t", daily, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(log.Contains("openid is null or empty!"));
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(Endpoints, MailListKeepsTheMailsThatReadAndTheirValidRewards) {
    std::shared_ptr<std::vector<std::shared_ptr<EmailInfo>>> got;
    bool ok = false;
    http->GetEmail("openA", [&](bool s, auto list) { ok = s, got = list; });
    EXPECT_EQ(LastBody(), "{\"cmd\":\"load\",\"gameName\":\"Vorn_kyt\",\"openid\":\"openA\"}");
    // The first mail has a numeric id, one good reward, one whose id is not accepted and one with
    // a zero count. The second has no serverTimeStamp. The third comes from the other list.
    transport->Reply("EmailApi",
                     "{\"code\":100,\"UMail\":["
                     "{\"emailID\":17,\"emailType\":1,\"openid\":\"openA\",\"emailTitle\":\"补偿\","
                     "\"emailContent\":\"c\","
                     "\"serverTimeStamp\":\"2025-06-11T14:05:09.123+08:00\",\"status\":1,"
                     "\"rewards\":[{\"name\":1000,\"value\":50},{\"name\":4001,\"value\":1},{"
                     "\"name\":3002,\"value\":0}]},"
                     "{\"emailID\":\"m2\",\"emailType\":1,\"openid\":\"openA\",\"emailTitle\":"
                     "\"t\",\"emailContent\":\"c\","
                     "\"status\":1,\"rewards\":[]}],"
                     "\"GMail\":[{\"emailID\":\"g1\",\"emailType\":2,\"openid\":\"all\","
                     "\"emailTitle\":\"t\",\"emailContent\":\"c\","
                     "\"serverTimeStamp\":\"2025-06-12T08:00:00Z\",\"status\":2,\"rewards\":[]}]}");
    Frames(1);
    ASSERT_TRUE(ok);
    // Three mails came in and the one without a time was logged and skipped, so two remain, those
    // of UMail before those of GMail.
    ASSERT_EQ(got->size(), 2u);
    const EmailInfo& first = *(*got)[0];
    EXPECT_EQ(first.emailId, "17");
    // The seconds, the fraction and the offset are cut from the shown time.
    EXPECT_EQ(first.GetDateTime(), "2025-06-11 14:05");
    ASSERT_EQ(first.rewardList.size(), 1u);
    EXPECT_EQ(first.rewardList[0].rewardId, RewardID::Coin);
    EXPECT_TRUE((*got)[1]->IsReaded());
    EXPECT_TRUE(log.Contains("===>GetEmailInfoFromJsonData Error:"));

    http->GetEmail("openA", [&](bool s, auto list) { ok = s, got = list; });
    // A code 100 reply with an empty UMail and no GMail is reported as a failure. The callback
    // does run: it replaces the earlier list with null.
    transport->Reply("EmailApi", "{\"code\":100,\"UMail\":[]}");
    Frames(1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got, nullptr);
}
