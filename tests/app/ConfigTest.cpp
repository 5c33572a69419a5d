/*
 * Checks the mapping from player levels to level files, then the loading of the config tables and
 * the lookups on them. The Config tests first call Serve to choose the text of each table, then
 * start AsyncInit and run frames until the delayed answers have arrived. Tables that are not
 * replaced come from the shipped files, so a test states just the ones it cares about. The last
 * test follows a load error through to the loading screen.
 */
#include <map>

#include "ServicesFixture.h"
#include "assets/TextAssets.h"
#include "config/LevelMapping.h"
#include "core/MyBehaviourExt.h"

TEST(LevelMappingTest, MapsPlayerLevelsToStoredFiles) {
    // Past 1290 the files repeat from 300 to 1290, a cycle of 991: 2281 is 990 steps after 1291
    // and gives 1290, and 2282 starts again at 300. Levels 6201 to 6230 and 6231 to 6500 leave the
    // cycle for ranges of their own. At 6501 it is back: (6501 - 1291) % 991 = 255, and 300 + 255
    // = 555.
    const std::pair<int, int> cases[] = {{1, 1},      {1290, 1290}, {1291, 300},  {2281, 1290},
                                         {2282, 300}, {6200, 1245}, {6201, 1261}, {6230, 1290},
                                         {6231, 435}, {6500, 704},  {6501, 555}};
    for (auto [level, file] : cases)
        EXPECT_EQ(LevelMapping::TransformToRealLevel(level, 300), file) << level;
    // The same wrap with small numbers: after 100 the count returns to 50, so 101 gives 50 and
    // 151, fifty further on, gives 100.
    EXPECT_EQ(LevelMapping::CalculateLoadedLevel(100, 101, 50), 50);
    EXPECT_EQ(LevelMapping::CalculateLoadedLevel(100, 151, 50), 100);
    EXPECT_EQ(GameConfig::GetRealLevel(19), 1);
}

class Config : public ServicesTest {
  protected:
    // The loader is static and captures this fixture, so it must not outlive the test.
    void TearDown() override { TextAssets::SetLoader(nullptr); }

    // The shipped tables, with some replaced (nullopt: missing), a frame late.
    void Serve(std::map<std::string, std::optional<std::string>> replaced) {
        TextAssets::SetLoader([this, replaced](const std::string& path, TextAssets::Callback done) {
            auto it = replaced.find(path);
            // A replacement of nullopt is passed on as it is, which the config sees as a missing
            // table. Only a path absent from the map falls back to the shipped file.
            std::optional<std::string> text =
                it != replaced.end() ? it->second : TextAssets::LoadNow(path);
            // Answering a frame later keeps the load pending when AsyncInit first waits, so frames
            // have to run before any result is checked.
            MyBehaviourExt::DelayOneFrameRun(config, [done, text] { done(text); });
        });
    }
    // Does not check the outcome, so tests with broken tables can use it too.
    void Load() {
        config->StartRoutine(config->AsyncInit());
        Frames(3);
    }
};

TEST_F(Config, TheShippedTablesLoad) {
    Serve({});
    Load();
    ASSERT_TRUE(config->isConfigReady()) << config->GetLoadError();
    EXPECT_EQ(config->complete, 8);
    EXPECT_FALSE(config->levelDataDict.empty());
    EXPECT_GE(config->GetLevelDataItem(1).difficult, 1);
    EXPECT_FALSE(config->blockPassConfigs.empty());
    EXPECT_FALSE(config->headConfig.headIconDict.empty());
    EXPECT_EQ(config->GetPropInfo(3004).name, "吸尘器");
    EXPECT_EQ(config->GetPropInfo(3007).packPrice, 900);
    EXPECT_THROW(config->GetPropInfo(3006), std::out_of_range);
    for (const IAPItem& item : config->coinIapItems) EXPECT_LT(item.productId, 2000);
    for (const IAPItem& item : config->bundleIapItems) EXPECT_LT(item.productId, 3000);
}

TEST_F(Config, ABrokenTableIsNamed) {
    // Three ways to fail: no file, a field of the wrong type, and text that is cut off.
    Serve({{"maingame/cfgs/home_bg", std::nullopt},
           {"maingame/cfgs/level_data", R"([{"level": 1, "difficult": "hard"}])"},
           {"maingame/cfgs/block_pass", "[{"}});
    std::vector<std::string> heard;
    config->OnTableFailed.Add([&](const std::string& name) { heard.push_back(name); });
    bool ended = false;
    // The lambda captures nothing and takes its pointers as parameters. The lambda object is gone
    // once this statement ends, while the coroutine's parameters live on across its waits.
    config->StartRoutine([](ConfigMgr* c, bool* done) -> eng::Routine {
        co_await c->AsyncInit();
        *done = true;
    }(config, &ended));
    Frames(3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(config->isConfigReady());
    // The broken tables do not stop the others: 8 minus 3 still load, and AsyncInit runs to its
    // end.
    EXPECT_EQ(config->complete, 5);
    // Sorted so that the test does not depend on the order in which the failures are reported.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"block_pass", "home_bg", "level_data"}));
    EXPECT_EQ(config->GetLoadError().rfind("配置表加载失败: ", 0), 0u);
    EXPECT_TRUE(log.Contains("level_data"));
}

TEST_F(Config, Lookups) {
    Serve({{"maingame/cfgs/iap_item", R"([
              {"rbm": 6, "productId": 1001, "productName": "1200金币"},
              {"rbm": 328, "productId": 1006},
              {"rbm": 30, "productId": 2002},
              {"rbm": 1, "productId": 7001, "productName": "首充"},
              {"rbm": 2, "productId": 1001, "productName": "later copy"}])"},
           {"maingame/cfgs/endless_treasure", R"([
              {"endlessId": 1, "productId": 0}, {"endlessId": 2, "productId": 6001},
              {"endlessId": 3, "productId": 0}, {"endlessId": 4, "productId": 0}])"},
           {"maingame/cfgs/block_pass", R"([
              {"id": 0, "exp": 0, "freeRewards": [{"rewardId": 1000, "rewardCount": 1},
                                                  {"rewardId": 3001, "rewardCount": 1}]},
              {"id": 1, "exp": 11, "vipRewards": [{"rewardId": 1000, "rewardCount": 1},
                                                  {"rewardId": 3001, "rewardCount": 1}]}])"}});
    Load();
    ASSERT_TRUE(config->isConfigReady()) << config->GetLoadError();

    // Product 1001 is listed twice and the first row wins.
    EXPECT_EQ(config->GetIAPItem(1001)->productName, "1200金币");
    EXPECT_EQ(config->GetIAPItem(4242), nullptr);
    EXPECT_EQ(config->GetFirstChargeIAPItem()->productName, "首充");
    EXPECT_EQ(config->bundleIapItems.size(), 1u);

    // Coin packs: the 328 pack only from level 50, and not on the registration day.
    struct Case {
        int level;
        int64_t registAgo;
        size_t packs;
    };
    // The table has three coin rows, since 1001 counts twice. So 3 means everything is offered,
    // and 2 means product 1006 is held back. 60'000 ms is one minute ago, still the same day.
    const Case cases[] = {
        {49, 3 * MyTimeUtils::kDayMs, 2}, {50, 60'000, 2}, {50, 3 * MyTimeUtils::kDayMs, 3}};
    for (const Case& c : cases) {
        DataMgr::SetLevel(c.level);
        data().registTimeMs = MyTimeUtils::Now() - c.registAgo;
        EXPECT_EQ(config->GetCoinIapItems().size(), c.packs) << c.level;
    }

    EXPECT_EQ(config->GetPreviousIAPItemData(config->GetEndlessItemData(1)), nullptr);
    // The search goes back past entry 3, whose productId is 0, and stops at entry 2, which has a
    // product. Entry 1 has nothing before it and gives null.
    EXPECT_EQ(config->GetPreviousIAPItemData(config->GetEndlessItemData(4))->endlessId, 2);
    EXPECT_THROW(config->GetEndlessItemData(9), std::out_of_range);
    EXPECT_TRUE(ConfigMgr::IsEndLessProductId(6006));
    EXPECT_FALSE(ConfigMgr::IsEndLessProductId(6007));

    EXPECT_FALSE(config->GetBlockPassConfigs()[0].IsFreeShowAsBox());  // grade 0 never
    EXPECT_TRUE(config->GetBlockPassConfigs()[1].IsVipShowAsBox());
    EXPECT_EQ(config->GetExp(1), 11);
    EXPECT_THROW(config->GetExp(2), std::out_of_range);

    // -1 is a real icon id here, while an unknown id throws.
    EXPECT_EQ(config->headConfig.GetHeadIconInfo(-1).id, -1);
    EXPECT_THROW(config->headConfig.GetHeadIconInfo(-7), std::out_of_range);
    const int free = config->headConfig.RandomFreeHeadIconId();
    // The pick is random, so the test checks its type and not a particular id.
    EXPECT_EQ(config->headConfig.GetHeadIconInfo(free).type, 0);
}

#include "core/Loading.h"
#include "engine/ui/Text.h"

TEST_F(Config, TheLoadingScreenNamesABrokenTable) {
    Serve({{"maingame/cfgs/home_bg", std::nullopt}});
    Load();
    auto* loading = eng::GameObject::Create<eng::RectTransform>("Loading")->AddComponent<Loading>();
    auto* label = eng::GameObject::Create<eng::RectTransform>("Label")->AddComponent<eng::Text>();
    loading->_lbProgress = label;
    // With a load error present, the label shows the error and not the progress. The label has to
    // be assigned before this call.
    loading->SetProgress(0.5f);
    EXPECT_EQ(label->text(), "配置表加载失败: home_bg");
}
