// The managers' requests answered by the stand-in services themselves (in
// this process, through a transport that hands each request to them): the
// boot mail fetch, the week card's replenish mail, the IP lookup and the
// profile upload as the game sends them and the services keep them.
#include "NetFixture.h"
#include "config/ConfigMgr.h"
#include "data/EmailInfo.h"
#include "data/EmailMgr.h"
#include "data/UserItemMgr.h"
#include "engine/platform/TestTempDir.h"
#include "platform/HeadMgr.h"
#include "standin/Services.h"

namespace {
constexpr const char* kHost = "http://services.test";

// Answers each request from the services at the end of the frame it was sent in.
class ServicesTransport : public HttpTransport {
  public:
    explicit ServicesTransport(standin::Services& services) : services_(services) {}
    void Send(eng::HttpRequest request, Done done) override {
        standin::Request r;
        r.method = request.method == eng::HttpRequest::Method::Get ? "GET" : "POST";
        std::string path = request.url.substr(std::string(kHost).size());
        if (size_t q = path.find('?'); q != std::string::npos) path.resize(q);
        r.path = path;
        r.body = request.body;
        paths.push_back(path);
        const standin::Reply reply = services_.Handle(r);
        eng::HttpResponse response;
        response.status = reply.status;
        response.ok = reply.status < 400;
        response.body = reply.body;
        eng::Engine::Get().AtEndOfFrame([done, response] { done(response); });
    }
    std::vector<std::string> paths;

  private:
    standin::Services& services_;
};
}  // namespace

class ServicesEndToEnd : public NetTest {
  protected:
    void SetUp() override {
        standin::ServicesConfig config;
        config.dataDir = dir.File("services");
        config.remoteConfigFile = LUMORO_SOURCE_DIR "/standin/remote_config.json";
        config.seedFile = LUMORO_SOURCE_DIR "/standin/seed.json";
        config.nowLocalMs = [] { return MyTimeUtils::Now(); };
        std::string error;
        services = standin::Services::Open(config, &error);
        ASSERT_TRUE(services) << error;
        served = std::make_shared<ServicesTransport>(*services);
        HttpTransport::SetCurrent(served);
        eng::Settings& s = eng::Settings::Instance();
        s.Set(setting::kGameServerUrl, std::string(kHost) + "/game");
        s.Set(setting::kIpLookupHost, kHost);

        DontDestroy::CreateBootObject();
        Frames(1);
        PlayerInfo::Get().SetOpenId("player_e2e");
        HeadConfig& table = ConfigMgr::Instance()->headConfig;
        table.headIconList = {{1, 0, 1, 0}, {2, 0, 1, 0}};
        table.headBorderList = {{1, 0, 1, 0}};
        table.Init();
        UserItemMgr::Instance()->Init();
    }
    // Frames until the services' replies are in (each answers within a frame).
    void Settle() { Frames(4); }
    std::vector<std::shared_ptr<EmailInfo>> Mailbox() {
        std::vector<std::shared_ptr<EmailInfo>> mails;
        MyHttp::Instance()->GetEmail("player_e2e", [&](bool ok, auto list) {
            EXPECT_TRUE(ok);
            if (list) mails = *list;
        });
        Settle();
        return mails;
    }

    TestTempDir dir;
    std::unique_ptr<standin::Services> services;
    std::shared_ptr<ServicesTransport> served;
};

TEST_F(ServicesEndToEnd, TheWelcomeMailLightsTheRedPointAndReadingItDoesNot) {
    EmailMgr* mail = EmailMgr::Instance();
    mail->InitEmailList();
    Settle();
    EXPECT_TRUE(mail->hasUnreadEmail);

    std::vector<std::string> ids;
    for (const auto& m : Mailbox()) ids.push_back(m->emailId);
    ASSERT_FALSE(ids.empty());
    bool read = false;
    MyHttp::Instance()->ReadEmail(ids, [&](bool ok) { read = ok; });
    Settle();
    EXPECT_TRUE(read);
    // A fresh start with everything read: the red point stays off.
    mail->hasUnreadEmail = false;
    mail->InitEmailList();
    Settle();
    EXPECT_FALSE(mail->hasUnreadEmail);
}

TEST_F(ServicesEndToEnd, TheReplenishMailArrivesInThePlayersOwnMailbox) {
    const auto before = Mailbox().size();
    MyDateTime first = MyTimeUtils::FromMs(MyTimeUtils::Now() - 2 * MyTimeUtils::kDayMs);
    MyDateTime last = MyTimeUtils::FromMs(MyTimeUtils::Now() - MyTimeUtils::kDayMs);
    EmailMgr::Instance()->SendEmailForWCReplenish(2, first, last);
    Settle();
    EXPECT_TRUE(EmailMgr::Instance()->hasUnreadEmail);
    EXPECT_EQ(DataMgr::GameData().userItemInfo.wcClaimedTimeMs,
              MyTimeUtils::Now() - MyTimeUtils::kDayMs);
    EXPECT_EQ(UserItemMgr::Instance()->GetCoin(), 0);  // waiting in the mailbox

    const auto mails = Mailbox();
    ASSERT_EQ(mails.size(), before + 1);
    const EmailInfo& replenish = *mails.front();  // the player's own ("UMail") come first
    EXPECT_EQ(replenish.title, "周卡每日奖励补领");
    EXPECT_EQ(replenish.content, "尊敬的周卡用户," + EmailMgr::ReplenishDateText(first, last) +
                                     "[周卡每日奖励]未领取,特此补发,请领取.");
    EXPECT_TRUE(replenish.IsUnread());
    // What a mail can carry, twice over: the ad-free cards stay behind.
    ASSERT_EQ(replenish.rewardList.size(), 3u);
    EXPECT_EQ(replenish.rewardList[0].rewardId, RewardID::Coin);
    EXPECT_EQ(replenish.rewardList[0].rewardCount, 4000);
    EXPECT_EQ(replenish.rewardList[1].rewardCount, 60);
}

TEST_F(ServicesEndToEnd, TheLookedUpProvinceAndTheProfileReachTheBoards) {
    DataMgr::SetLevel(30);
    DataMgr::GameData().headInfo.province = "未知";
    HeadMgr::Instance()->Init();
    Settle();
    HeadMgr* heads = HeadMgr::Instance();
    EXPECT_EQ(heads->GetProvince(), "广东");  // the services answer "广东省"
    EXPECT_TRUE(DataMgr::GameData().headInfo.bHeadInfoUploaded);
    const auto lookups =
        std::count(served->paths.begin(), served->paths.end(), "/api/iploc5/search/city");
    EXPECT_EQ(lookups, 2);

    // The next start keeps the province: no lookup.
    served->paths.clear();
    HeadMgr::Instance()->Init();
    Settle();
    EXPECT_EQ(std::count(served->paths.begin(), served->paths.end(), "/api/iploc5/search/city"), 0);

    MyHttp::Instance()->PassMainGame(31, 12);
    Settle();
    RankDataPtr board;
    MyHttp::Instance()->GetWeeklyRankData("广东", [&](bool ok, RankDataPtr data) {
        EXPECT_TRUE(ok);
        board = data;
    });
    Settle();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rankList.size(), 1u);
    EXPECT_EQ(board->rankList[0].headIconId, heads->GetHeadIconId());
    EXPECT_EQ(board->rankList[0].headBorderId, 1);
}
