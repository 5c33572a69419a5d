// Purchases through the scripted host: every product family's goods and
// effects, cancel, failure, an answer twice or late, and a restart between
// payment and delivery.
#include <memory>

#include "NetFixture.h"
#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/PurchaseMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/host/FakeHostActivity.h"
#include "ui/ServiceComponents.h"

class Purchases : public NetTest {
  protected:
    Purchases() : catalog(LUMORO_CONTENT_DIR) {}
    void SetUp() override {
        RegisterServiceComponents();
        host = eng::FakeHostActivity::Install();
        host->onPay = [this](const std::string& orderId, const std::string& productId) {
            orders.push_back(orderId + "|" + productId);
        };
        MyAndroid::SetBridge(eng::HostActivityClass::Call);
        eng::Settings::Instance().Set(setting::kPayServiceUrl, "https://pay.test/pay");
        Boot();
    }
    void TearDown() override {
        eng::HostActivityClass::SetStatic(eng::HostActivityClass::kActivityField, nullptr);
    }
    // The boot object up to data ready, with the shell for the product effects.
    // The store's list at data ready is answered empty unless the test answers it.
    void Boot(bool emptyStore = true) {
        DontDestroy::CreateBootObject();
        Frames(1);  // the boot routine starts loading the tables
        for (int i = 0; i < 30 && !ConfigMgr::Instance()->isConfigReady(); ++i) Frames(1);
        ASSERT_TRUE(ConfigMgr::Instance()->isConfigReady());
        items = UserItemMgr::Instance();
        power = PowerMgr::Instance();
        purchases = PurchaseMgr::Instance();
        PlayerInfo::Get().loginToken = "tok";
        DataMgr::Instance()->OnGameDataReady();
        Frames(1);
        if (emptyStore) {
            ASSERT_TRUE(transport->Reply(kStore, R"({"code":0,"orders":[]})"));
        }
        if (!App::Instance()) App::CreateShell();
        delivered = 0;
        EventMgr::Instance()->OnIAPBuySuccess.Add([this](int) { ++delivered; });
    }
    // Buys and returns the order as the host saw it ("orderId|productId").
    std::string Buy(int productId) {
        results.clear();
        EXPECT_TRUE(
            purchases->Buy(productId, [this](PurchaseMgr::Result r) { results.push_back(r); }));
        return orders.empty() ? std::string() : orders.back();
    }
    void Answer(const std::string& order, const char* status) {
        eng::FakeHostActivity::ReplyPay(order.substr(0, order.find('|')),
                                        order.substr(order.find('|') + 1), status);
        Frames(2);
    }
    static constexpr const char* kStore = "pay.test/pay/order";
    // Requests to the store with this api.
    size_t StoreCalls(const std::string& api) const {
        size_t n = 0;
        for (const auto& sent : transport->sent)
            n += sent.request.url.find(kStore) != std::string::npos &&
                 sent.request.body.find("\"api\":\"" + api + "\"") != std::string::npos;
        return n;
    }
    static std::string IdOf(const std::string& order) { return order.substr(0, order.find('|')); }
    size_t GoodsDialogs(int productId) {
        const std::string line = "===>发货界面 productId:" + std::to_string(productId);
        size_t n = 0;
        for (const auto& l : log.Lines()) n += l.text == line;
        return n;
    }
    int SavedIapCount() {
        auto saved = eng::JsonReader::Parse(store->GetString(DataMgr::kPrefGameData));
        int count = -1;
        saved.Req("user_iap_count", count);
        return count;
    }

    eng::AssetCatalog catalog;
    std::shared_ptr<eng::FakeHostActivity> host;
    std::vector<std::string> orders;
    std::vector<PurchaseMgr::Result> results;
    UserItemMgr* items = nullptr;
    PowerMgr* power = nullptr;
    PurchaseMgr* purchases = nullptr;
    int delivered = 0;
};

TEST_F(Purchases, APaidCoinPackIsDeliveredOnceAndSavedWithItsOrder) {
    const int coins = items->GetCoin();
    const std::string order = Buy(1001);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.substr(order.find('|')), "|1001");
    EXPECT_EQ(items->GetCoin(), coins);  // nothing before the answer
    Answer(order, eng::kPayPaid);
    EXPECT_EQ(items->GetCoin(), coins + 1200);
    EXPECT_EQ(DataMgr::GameData().user_iap_count, 1);
    EXPECT_EQ(GoodsDialogs(1001), 1u);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(results, std::vector<PurchaseMgr::Result>{PurchaseMgr::Result::Delivered});
    EXPECT_EQ(SavedIapCount(), 1);
    EXPECT_TRUE(store->GetString(DataMgr::kPrefGameData).find(IdOf(order)) != std::string::npos);
    // The store hears of the delivery.
    EXPECT_EQ(StoreCalls("deliver"), 1u);

    // The same answer again, now or a while later, grants nothing more.
    Answer(order, eng::kPayPaid);
    Seconds(3);
    Answer(order, eng::kPayPaid);
    EXPECT_EQ(items->GetCoin(), coins + 1200);
    EXPECT_EQ(DataMgr::GameData().user_iap_count, 1);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(GoodsDialogs(1001), 1u);
}

TEST_F(Purchases, CancelAndFailureGrantNothingAndToast) {
    const int coins = items->GetCoin();
    struct Case {
        const char* status;
        PurchaseMgr::Result result;
    };
    for (Case c : {Case{eng::kPayCancelled, PurchaseMgr::Result::Cancelled},
                   Case{eng::kPayFailed, PurchaseMgr::Result::Failed}}) {
        const std::string order = Buy(1002);
        Answer(order, c.status);
        EXPECT_EQ(results, std::vector<PurchaseMgr::Result>{c.result}) << c.status;
        // A paid answer after a cancel of the same order is the store's word:
        // not what this test scripts, so nothing else happens here.
    }
    EXPECT_EQ(items->GetCoin(), coins);
    EXPECT_EQ(DataMgr::GameData().user_iap_count, 0);
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(log.Contains(std::string("===>购买未完成 productId:1002 cancelled")));
    EXPECT_TRUE(log.Contains(std::string("===>购买未完成 productId:1002 failed")));
    EXPECT_FALSE(purchases->IsPaying());

    // A product the table lacks, and a host without the payment method.
    EXPECT_FALSE(purchases->Buy(1999));
    host->missing.insert("pay");
    results.clear();
    EXPECT_FALSE(purchases->Buy(1001, [this](PurchaseMgr::Result r) { results.push_back(r); }));
    EXPECT_EQ(results, std::vector<PurchaseMgr::Result>{PurchaseMgr::Result::Failed});
    EXPECT_EQ(items->GetCoin(), coins);
}

TEST_F(Purchases, EveryProductFamilyDeliversItsGoodsAndEffects) {
    DataMgr::SetLevel(30);
    struct Case {
        int productId;
        std::function<void()> check;
    };
    const int coins0 = items->GetCoin();
    int hammers = 0, freezes = 0;  // before each purchase
    const Case cases[] = {
        {2002,
         [&] {
             EXPECT_EQ(items->GetCoin(), coins0 + 5000);
             EXPECT_TRUE(power->IsInfinite());
             EXPECT_EQ(items->GetPropCount(3004), 2);
         }},
        {5001, [&] { EXPECT_EQ(items->GetBuyedPowerBundleCount(), 1); }},
        {7001, [&] { EXPECT_TRUE(DataMgr::GameData().userItemInfo.firstCharged); }},
        {8001,
         [&] {
             EXPECT_TRUE(items->IsWeekCardValid());
             EXPECT_EQ(PowerMgr::kAutoRecoveryMaxPower, 8);
         }},
        {9001, [&] { EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, 1); }},
        {6001, [&] { EXPECT_EQ(items->GetPropCount(3001), freezes + 2); }},
        {3001, [&] { EXPECT_EQ(items->GetPropCount(3003), hammers + 1); }},
        {4001, [&] { EXPECT_TRUE(log.Contains("战令礼包 购买成功! vipType:1")); }},
    };
    int count = 0;
    for (const Case& c : cases) {
        hammers = items->GetPropCount(3003);
        freezes = items->GetPropCount(3001);
        Answer(Buy(c.productId), eng::kPayPaid);
        ++count;
        SCOPED_TRACE(c.productId);
        c.check();
        EXPECT_EQ(GoodsDialogs(c.productId), 1u);
        // Saved with the delivery, also for the products whose effects ask no save.
        EXPECT_EQ(SavedIapCount(), count);
    }
    EXPECT_EQ(delivered, count);
    PowerMgr::kAutoRecoveryMaxPower = 5;
}

TEST_F(Purchases, AnOrderPaidBeforeARestartIsDeliveredAfterIt) {
    const int coins = items->GetCoin();
    const std::string order = Buy(1003);
    // The game goes down after the payment, before the host's answer.
    DataMgr::Instance()->Save();
    for (auto* name : {"DontDestroy", "App"})
        if (auto* go = eng::GameObject::Find(name, true)) eng::Engine::Destroy(go);
    Frames(1);
    DataMgr::Shutdown();
    DataMgr::Init();
    // Data ready asks the store for paid orders the save lacks.
    Boot(false);
    const std::string list =
        "{\"code\":0,\"orders\":[{\"orderId\":\"" + IdOf(order) + "\",\"productId\":1003}]}";
    ASSERT_TRUE(transport->Reply(kStore, list));
    Frames(2);
    EXPECT_EQ(items->GetCoin(), coins + 6800);
    EXPECT_EQ(DataMgr::GameData().user_iap_count, 1);
    // The host's late answer and a second look at the store change nothing.
    Answer(order, eng::kPayPaid);
    purchases->RecoverPaidOrders();
    Frames(1);
    while (transport->Reply(kStore, list)) Frames(1);
    EXPECT_EQ(items->GetCoin(), coins + 6800);
    EXPECT_EQ(DataMgr::GameData().user_iap_count, 1);
}
