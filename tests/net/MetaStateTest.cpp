// The mail and avatar managers against scripted replies: the boot mail
// fetch, the week card's replenish mail and its fallback, the province
// lookup and the profile upload.
#include "NetFixture.h"
#include "config/ConfigMgr.h"
#include "data/EmailMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/UrlEncoding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/HeadMgr.h"
#include "ui/ToastMgr.h"

namespace {
// The body arrives URL-encoded as a whole, so it is decoded before it can be parsed. A request
// without a body gives a default Json rather than a parse error.
eng::Json BodyOf(const FakeTransport::Sent& sent) {
    if (sent.request.body.empty()) return {};  // a GET
    std::string text;
    // An ASSERT macro would not compile here, because it returns without a value. After a failed
    // decode the parse still runs on whatever text holds.
    EXPECT_TRUE(eng::UrlDecode(sent.request.body, text));
    return eng::Json::parse(text);
}
MyDateTime Day(int y, int m, int d, int h = 0) {
    return MyTimeUtils::FromMs(eng::FromLocalDateTime({y, m, d, h, 0, 0, 0}));
}
// Matched against the end of the request's address, by Sent() here as well as by the transport's
// Reply and Fail, so one constant serves for counting and for answering.
constexpr const char* kProvinceUrl = "api/iploc5/search/city";
}  // namespace

// The boot object with its managers, a signed-in player at level 12 on
// Wednesday 2026-03-11 10:00, the tables' avatars and a toast to read.
class MetaState : public NetTest {
  protected:
    void SetUp() override {
        DontDestroy::CreateBootObject();
        Frames(1);
        PlayerInfo::Get().SetOpenId("openA");
        DataMgr::SetLevel(12);
        HeadConfig& table = ConfigMgr::Instance()->headConfig;
        table.headIconList = {{1, 0, 1, 0}, {2, 0, 1, 0}};
        table.headBorderList = {{1, 0, 1, 0}};
        table.Init();
        UserItemMgr::Instance()->Init();
        mail = EmailMgr::Instance();
        heads = HeadMgr::Instance();
        // Counts how often the event is raised, separately from hasUnreadEmail, because the two
        // can differ: a mailbox with nothing unread still raises it.
        EventMgr::Instance()->OnEmailRedPointEvent.Add([this] { ++redPoints; });
        // The toast is assembled by hand with its background and label, so that Toast() can read
        // back the text shown last.
        auto* toastObject = eng::GameObject::Create("Toast");
        auto* toast = toastObject->AddComponent<ToastMgr>();
        auto* bg = eng::GameObject::Create<eng::RectTransform>("Bg", toastObject->transform());
        toast->m_BgTransform = static_cast<eng::RectTransform*>(bg->transform());
        toast->m_lbTip = bg->AddComponent<eng::Text>();
        // Must come last. Requests made during the set-up would otherwise show up in Sent(), and
        // Reply, which picks the oldest open match, could answer one of them instead of the test's
        // own.
        transport->sent.clear();
    }
    std::string Toast() { return ToastMgr::Instance()->m_lbTip->text(); }
    // Answered requests are included, in the order they were sent: at(0) is the first and back()
    // the newest. The bodies are decoded copies, so clearing the transport afterwards does not
    // touch them.
    std::vector<eng::Json> Sent(const std::string& urlEnd) {
        std::vector<eng::Json> bodies;
        for (const auto& s : transport->sent)
            if (s.request.url.ends_with(urlEnd)) bodies.push_back(BodyOf(s));
        return bodies;
    }
    // A reference into the live game data, so a test can set up a state through it as well as
    // check one.
    UserItemInfo& items() { return DataMgr::GameData().userItemInfo; }
    HeadInfo& head() { return DataMgr::GameData().headInfo; }

    EmailMgr* mail = nullptr;
    HeadMgr* heads = nullptr;
    int redPoints = 0;
};

TEST_F(MetaState, BootMailFetchSetsTheRedPointOnlyForAnUnreadMail) {
    // The status also serves as the mail's id, so mails of different status never share one.
    // Doubled braces come out of StrFormat as single ones; {0} is the status.
    auto mailOf = [](int status) {
        return eng::StrFormat(
            R"({{"emailID":"m{0}","emailType":1,"openid":"openA","emailTitle":"t",)"
            R"("emailContent":"c","serverTimeStamp":"2026-03-10T08:00:00+08:00","status":{0},"rewards":[]}})",
            status);
    };
    struct Case {
        const char* name;
        std::string reply;  // empty: the request fails
        bool unread;
        int redPoints;
    };
    // Status 1 is the one that counts as unread, in either list. The red point event follows any
    // load answered with code 100, so the second row expects one event although the flag stays
    // false; code 500 and a failed request raise none.
    const Case cases[] = {
        {"an unread global mail",
         R"({"code":100,"UMail":[)" + mailOf(2) + R"(],"GMail":[)" + mailOf(1) + "]}", true, 1},
        {"read and deleted only",
         R"({"code":100,"UMail":[)" + mailOf(2) + "," + mailOf(0) + R"(],"GMail":[]})", false, 1},
        {"another code", R"({"code":500,"UMail":[],"GMail":[]})", false, 0},
        {"unreachable", "", false, 0},
    };
    for (const Case& c : cases) {
        // The manager lives through all the rows and a load does not lower the flag, so without
        // this reset the first row's true would leak into the next ones.
        mail->hasUnreadEmail = false;
        redPoints = 0;
        mail->InitEmailList();
        // Loads from earlier rows remain in the list, hence back() for the one just sent.
        ASSERT_EQ(Sent("EmailApi").back()["cmd"], "load") << c.name;
        EXPECT_EQ(Sent("EmailApi").back()["openid"], "openA") << c.name;
        if (c.reply.empty())
            transport->Fail("EmailApi");
        else
            transport->Reply("EmailApi", c.reply);
        Frames(1);
        EXPECT_EQ(mail->hasUnreadEmail, c.unread) << c.name;
        EXPECT_EQ(redPoints, c.redPoints) << c.name;
    }
    // A mailbox without unread mails never clears the flag.
    mail->hasUnreadEmail = true;
    mail->InitEmailList();
    transport->Reply("EmailApi", R"({"code":100,"UMail":[],"GMail":[]})");
    Frames(1);
    EXPECT_TRUE(mail->hasUnreadEmail);
}

// The range collapses to a single date when both ends fall on the same calendar day, whatever the
// hour: 01:00 and 23:00 on 9 March give one date. Otherwise both halves are written in full, year
// included, with month and day padded to two digits.
TEST_F(MetaState, ReplenishDateText) {
    struct Case {
        const char* name;
        MyDateTime begin, end;
        const char* text;
    };
    const Case cases[] = {
        {"one day, other hours", Day(2026, 3, 9, 1), Day(2026, 3, 9, 23), "2026年03月09日"},
        {"two days", Day(2026, 3, 9), Day(2026, 3, 10), "2026年03月09日-2026年03月10日"},
        {"over the year's end", Day(2025, 12, 31), Day(2026, 1, 2),
         "2025年12月31日-2026年01月02日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmailMgr::ReplenishDateText(c.begin, c.end), c.text) << c.name;
}

TEST_F(MetaState, AnAcceptedReplenishMailWaitsInTheMailbox) {
    // Kept for the comparison at the end: an accepted mail carries the rewards itself, so the
    // wallet must not change as well.
    const int coins = UserItemMgr::Instance()->GetCoin();
    mail->SendEmailForWCReplenish(3, Day(2026, 3, 8), Day(2026, 3, 10));
    const eng::Json body = Sent("EmailApi").at(0);
    EXPECT_EQ(body["cmd"], "add");
    EXPECT_EQ(body["emailContent"],
              "尊敬的周卡用户,2026年03月08日-2026年03月10日[周卡每日奖励]未领取,特此补发,请领取.");
    // Rewards are summed over the missed days before sending: 6000 for three days, which is 2000 a
    // day, in one entry instead of three.
    EXPECT_EQ(body["rewards"][0], (eng::Json{{"name", 1000}, {"value", 6000}}));
    EXPECT_EQ(body["rewards"].size(), 4u);
    // Nothing moves before the service answers.
    EXPECT_EQ(items().wcClaimedTimeMs, 0);

    // The quotation marks belong to the answer. The service replies with a JSON string, and the
    // bare word counts as a refusal.
    transport->Reply("EmailApi", "\"success\"");
    Frames(2);
    EXPECT_TRUE(log.Contains("SendEmailForWCReplenish 结果:True"));
    EXPECT_TRUE(mail->hasUnreadEmail);
    EXPECT_EQ(redPoints, 1);
    // One day back from 11 March 10:00 is 10 March 10:00, the last day the mail covers, so today's
    // reward can still be claimed. Comparing with Now() is exact because the wall clock is fixed.
    EXPECT_EQ(items().wcClaimedTimeMs, MyTimeUtils::Now() - MyTimeUtils::kDayMs);
    EXPECT_EQ(UserItemMgr::Instance()->GetCoin(), coins);
}

// Refused (here by a reply without the quotation marks): the three days are
// granted at once, saved at once, and told in one toast.
TEST_F(MetaState, ARefusedReplenishMailGrantsTheDaysAndSavesAtOnce) {
    int coinEvents = 0;
    EventMgr::Instance()->OnCoinChangedEvent.Add([&](int) { ++coinEvents; });
    mail->SendEmailForWCReplenish(3, Day(2026, 3, 8), Day(2026, 3, 10));
    transport->Reply("EmailApi", "success");
    Frames(1);
    EXPECT_TRUE(log.Contains("SendEmailForWCReplenish 结果:False"));
    UserItemMgr* wallet = UserItemMgr::Instance();
    // The wallet starts empty, so these are the totals of three days: 6000 coins, 9 cards at 3 a
    // day, and 90 minutes at 30 a day for both timed items, counted from now.
    EXPECT_EQ(wallet->GetCoin(), 6000);
    EXPECT_EQ(wallet->GetIgnoreVideoCardCount(), 9);
    EXPECT_EQ(items().infSandglassEndTimeMs, MyTimeUtils::Now() + 90 * 60'000);
    EXPECT_EQ(items().infFlyingThunderEndTimeMs, MyTimeUtils::Now() + 90 * 60'000);
    // One event for the whole sum, not one for each day.
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(Toast(), "2026年03月08日-2026年03月10日周卡每日奖励已发放!");
    EXPECT_FALSE(mail->hasUnreadEmail);
    const int64_t claimed = MyTimeUtils::Now() - MyTimeUtils::kDayMs;
    EXPECT_EQ(items().wcClaimedTimeMs, claimed);
    // In the store before the frame ends.
    auto saved = eng::Json::parse(MyPlatformUtils::GetString(DataMgr::kPrefGameData, ""));
    EXPECT_EQ(saved["userItemInfo"]["wcClaimedTimeMs"], claimed);
    EXPECT_EQ(saved["userItemInfo"]["ignoreVideoCard"], 9);
}

TEST_F(MetaState, WithoutAnOpenIdTheDaysWaitForTheNextStart) {
    // Drops the open id that SetUp gave the player.
    PlayerInfo::Get().ResetForTests();
    // An arbitrary marker. If it survives, the missed days are not recorded as settled; no request
    // and no coins show that they were not paid out either.
    items().wcClaimedTimeMs = 123;
    mail->SendEmailForWCReplenish(2, Day(2026, 3, 9), Day(2026, 3, 10));
    Frames(2);
    EXPECT_TRUE(Sent("EmailApi").empty());
    EXPECT_EQ(items().wcClaimedTimeMs, 123);
    EXPECT_EQ(UserItemMgr::Instance()->GetCoin(), 0);
}

// The answer to the mail would put the claim time at yesterday. Written over a claim made today,
// that would open today's reward a second time, so the later time has to win.
TEST_F(MetaState, TodaysClaimMadeWhileTheMailWasOnItsWayStays) {
    mail->SendEmailForWCReplenish(1, Day(2026, 3, 10), Day(2026, 3, 10));
    items().wcClaimedTimeMs = MyTimeUtils::Now();  // the week card's daily reward, claimed
    transport->Reply("EmailApi", "\"success\"");
    Frames(1);
    EXPECT_EQ(items().wcClaimedTimeMs, MyTimeUtils::Now());
}

TEST_F(MetaState, TheProvinceIsLookedUpOnlyWhileNoneIsSet) {
    struct Case {
        const char* name;
        const char* before;
        const char* reply;  // null: the request fails
        bool asked;
        const char* after;
        bool uploaded;
    };
    // An empty province and 未知 both count as not set. The reply's name is cut to the short form,
    // 广东省 to 广东 and 内蒙古自治区 to 内蒙古, and a name that fits none becomes 北京. An upload follows when
    // the lookup succeeds, even with that fallback; a refused or failed lookup changes nothing and
    // sends nothing.
    const Case cases[] = {
        {"empty", "", R"({"ok":1,"province":"广东省","city":""})", true, "广东", true},
        {"unknown", "未知", R"({"ok":1,"province":"内蒙古自治区"})", true, "内蒙古", true},
        {"none matches", "未知", R"({"ok":1,"province":"Ontario"})", true, "北京", true},
        {"lookup refused", "未知", R"({"ok":0})", true, "未知", false},
        {"unreachable", "未知", nullptr, true, "未知", false},
        {"chosen by the player", "四川", R"({"ok":1,"province":"广东省"})", false, "四川", false},
    };
    for (const Case& c : cases) {
        // Uploads from earlier rows are never answered, so the list is emptied to let each row
        // count its own requests.
        transport->sent.clear();
        head().province = c.before;
        heads->GetProvinceByIp();
        EXPECT_EQ(Sent(kProvinceUrl).size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked && c.reply)
            transport->Reply(kProvinceUrl, c.reply);
        else if (c.asked)
            transport->Fail(kProvinceUrl);
        Frames(1);
        EXPECT_EQ(heads->GetProvince(), c.after) << c.name;
        const auto uploads = Sent("wxuser");
        ASSERT_EQ(uploads.size(), c.uploaded ? 1u : 0u) << c.name;
        if (c.uploaded) {
            EXPECT_EQ(uploads[0]["province"], c.after) << c.name;
        }
    }
}

TEST_F(MetaState, AProvinceChosenDuringTheLookupIsKept) {
    head().province = "未知";
    heads->GetProvinceByIp();
    // Changed between the request and its answer. The late answer must not replace the choice, yet
    // the upload still goes out and carries the chosen province.
    head().province = "四川";
    transport->Reply(kProvinceUrl, R"({"ok":1,"province":"广东省"})");
    Frames(1);
    EXPECT_EQ(heads->GetProvince(), "四川");
    ASSERT_EQ(Sent("wxuser").size(), 1u);
    EXPECT_EQ(Sent("wxuser")[0]["province"], "四川");
}

TEST_F(MetaState, DataReadyLooksUpAndUploadsTheProfile) {
    struct Case {
        const char* name;
        int level;
        const char* province;
        bool uploadedBefore;
        size_t lookups;
        size_t uploadsBeforeLookup;
    };
    // Each answered lookup brings one more upload. Level 30 starts with two lookups and no upload
    // and ends with two uploads; level 29 with an empty province starts with one of each and also
    // ends with two. The third row shows that an earlier upload stops the direct one but not the
    // one after the lookup.
    const Case cases[] = {
        // The level's own lookup and the authorisation pass's.
        {"level 30, unknown", 30, "未知", false, 2, 0},
        {"level 29, empty", 29, "", false, 1, 1},
        {"level 29, uploaded", 29, "", true, 1, 0},
        {"level 40, chosen", 40, "四川", false, 0, 1},
    };
    for (const Case& c : cases) {
        transport->sent.clear();
        // Starts from a new HeadInfo, since Init runs again on the same manager and the previous
        // row has changed the profile and its flags.
        head() = HeadInfo();
        head().province = c.province;
        head().bHeadInfoUploaded = c.uploadedBefore;
        DataMgr::SetLevel(c.level);
        heads->Init();
        EXPECT_TRUE(head().bAuth) << c.name;  // the authorisation pass
        EXPECT_EQ(Sent(kProvinceUrl).size(), c.lookups) << c.name;
        EXPECT_EQ(Sent("wxuser").size(), c.uploadsBeforeLookup) << c.name;
        // Each Reply settles the oldest open lookup, so two lookups need two replies; both are in
        // before the frame is stepped.
        for (size_t i = 0; i < c.lookups; ++i)
            transport->Reply(kProvinceUrl, R"({"ok":1,"province":"湖南省"})");
        Frames(1);
        EXPECT_EQ(Sent("wxuser").size(), c.uploadsBeforeLookup + c.lookups) << c.name;
        EXPECT_EQ(heads->GetProvince(), c.lookups       ? "湖南"
                                        : c.province[0] ? c.province
                                                        : "未知")
            << c.name;
    }
}

TEST_F(MetaState, TheUploadCarriesTheProfileAndItsAnswerMarksIt) {
    head().headIconId = 3;
    head().headBorderId = 2;
    head().province = "四川";
    heads->UploadHeadInfo();
    const eng::Json body = Sent("wxuser").at(0);
    EXPECT_EQ(body["openid"], "openA");
    EXPECT_EQ(body["province"], "四川");
    // addData is JSON text inside the JSON body, so it is compared as a string, and key order and
    // spacing matter.
    EXPECT_EQ(body["addData"], R"({"headIconId":3,"headBorderId":2})");
    // Both answers come with HTTP status 200. It is the code in the body that decides: 500 leaves
    // the profile unmarked, 100 marks it.
    transport->Reply("wxuser", R"({"code":500})");
    Frames(1);
    EXPECT_FALSE(head().bHeadInfoUploaded);
    heads->UploadHeadInfo();
    transport->Reply("wxuser", R"({"code":100})");
    Frames(1);
    EXPECT_TRUE(head().bHeadInfoUploaded);
}
