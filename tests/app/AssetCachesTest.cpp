#include <unistd.h>

#include "CatalogFixture.h"
#include "core/ObjCache.h"

using AssetCaches = CatalogTest;

TEST_F(AssetCaches, OneLoadPerKeyAnsweredInRequestOrder) {
    std::vector<std::pair<int, eng::AssetPtr>> got;
    refs->GetRes("pieces/Box1", [&](eng::AssetPtr a) { got.emplace_back(1, a); });
    refs->GetRes("pieces/Box1", [&](eng::AssetPtr a) { got.emplace_back(2, a); });
    EXPECT_EQ(catalog.loadsStarted(), 1u);
    EXPECT_TRUE(got.empty());
    Frames(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, 1);
    EXPECT_TRUE(got[0].second);
    EXPECT_EQ(got[0].second, got[1].second);

    bool now = false;
    refs->GetRes("pieces/Box1", [&](eng::AssetPtr) { now = true; });
    EXPECT_TRUE(now);  // cached: before GetRes returns
    EXPECT_TRUE(refs->SyncGetRes<eng::Prefab>("pieces/Box1"));
    EXPECT_THROW(refs->SyncGetRes<eng::Prefab>("pieces/Box2"), std::out_of_range);
    EXPECT_TRUE(log.Contains("resKey:pieces/Box2 还未被缓存!"));
}

TEST_F(AssetCaches, AReleaseDuringTheLoadFreesItWhenTheLoadCompletes) {
    bool called = false;
    refs->GetRes("pieces/Box2", [&](eng::AssetPtr) { called = true; });
    refs->Release("pieces/Box2");
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("should contain at least one!!"));
    EXPECT_FALSE(refs->IsCached("pieces/Box2"));
    EXPECT_FALSE(catalog.IsLoaded("pieces/Box2"));

    // A failed load reaches every caller as null and stays cached as null.
    eng::AssetPtr missing = std::make_shared<eng::Asset>();
    refs->GetRes("pieces/none", [&](eng::AssetPtr a) { missing = a; });
    Frames(2);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(refs->IsCached("pieces/none"));
}

TEST_F(AssetCaches, ResQueueAliases) {
    LoadTables();
    // The table's preload may already hold the layout; either way the alias
    // reaches it through its key.
    AAItemPtr item = res->AsyncLoadAAItem("UI_TestPop");
    Frames(2);
    ASSERT_TRUE(item->isOk);
    EXPECT_TRUE(eng::AssetCast<eng::Prefab>(*item->As<eng::AssetPtr>()));
    try {
        res->AsyncLoadAAItem("UI_Nowhere");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "====>alias:UI_Nowhere 不在 m_resQueueDict中");
    }
    // An unknown alias still answers the template's caller, with null.
    int answers = 0;
    eng::PrefabPtr got = std::make_shared<eng::Prefab>();
    res->AsyncLoadTemplate("UI_Nowhere", [&](eng::PrefabPtr p) {
        ++answers;
        got = p;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(got);
}

TEST_F(AssetCaches, LevelSetsKeepSharedPiecesLoaded) {
    LoadTables();
    auto run = [&](std::vector<std::string> set) {
        bool done = false;
        manual->StartRoutine(
            [](ManualCache* m, std::vector<std::string> s, bool* d) -> eng::Routine {
                co_await m->LoadGameRes(std::move(s));
                *d = true;
            }(manual, std::move(set), &done));
        return done;
    };
    run({"Box1", "Box2"});
    Frames(3);
    ASSERT_EQ(manual->currentGameRes().size(), 2u);
    const uint64_t loadsBefore = catalog.loadsStarted();

    run({"Box2", "Box3"});
    // The piece only the old level used goes before the new ones are awaited.
    EXPECT_FALSE(refs->IsCached("pieces/Box1"));
    EXPECT_TRUE(refs->IsCached("pieces/Box2"));
    Frames(3);
    EXPECT_EQ(catalog.loadsStarted(), loadsBefore + 1);  // only Box3
    EXPECT_TRUE(manual->GetGameRes("Box3"));
    EXPECT_EQ(manual->GetGameRes("Box1"), nullptr);
    EXPECT_TRUE(log.Contains("游戏资源未被提前加载:Box1"));
    EXPECT_THROW(manual->GetGameRes("Box99"), std::out_of_range);

    manual->ReleaseGameRes();
    EXPECT_TRUE(manual->currentGameRes().empty());
    EXPECT_FALSE(refs->IsCached("pieces/Box2"));
}

TEST_F(AssetCaches, OneHomeBackgroundAtATime) {
    LoadTables();
    AAItemPtr first = manual->GetHomeBgAAItem(1);
    Frames(2);
    ASSERT_TRUE(first->isOk);
    AAItemPtr second = manual->GetHomeBgAAItem(2);
    EXPECT_TRUE(refs->IsCached("pieces/bg_1"));  // not before the new one arrives
    Frames(2);
    EXPECT_TRUE(second->isOk);
    EXPECT_FALSE(refs->IsCached("pieces/bg_1"));
    manual->GetHomeBgAAItem(2);
    EXPECT_TRUE(refs->IsCached("pieces/bg_2"));

    // Two loads in flight at once: the first must not stay loaded for good.
    manual->GetHomeBgAAItem(3);
    manual->GetHomeBgAAItem(1);
    Frames(2);
    EXPECT_TRUE(refs->IsCached("pieces/bg_1"));
    EXPECT_FALSE(refs->IsCached("pieces/bg_2"));
    EXPECT_FALSE(refs->IsCached("pieces/bg_3"));
}
