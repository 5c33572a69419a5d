/*
 * Checks the object pools and the awaitable items they hand out: how many are kept and in which
 * order, the switch that turns pooling off, and how a routine waits on one item or on a list.
 */
#include "AppFixture.h"
#include "core/ObjCache.h"

using Pools = AppTest;

TEST_F(Pools, TheAAItemPoolKeepsTwentyLastInFirstOut) {
    auto& pool = ObjCache::sAAItemPool();
    // The item pool is shared by the whole program, so it is emptied before and after, or
    // leftovers would shift the counts.
    pool.Clear();
    std::vector<AAItemPtr> items;
    for (int i = 0; i < 21; ++i) items.push_back(ObjCache::GetAAItem());
    for (auto& item : items) {
        item->Complete(42);
        ObjCache::Put(item);
    }
    EXPECT_EQ(pool.size(), 20);  // the 21st was dropped
    // Items 0 to 19 were kept, so they return from 19 down. Each comes back reset, though it was
    // completed with 42 before.
    for (int i = 19; i >= 0; --i) {
        AAItemPtr again = ObjCache::GetAAItem();
        EXPECT_EQ(again, items[static_cast<size_t>(i)]);
        EXPECT_FALSE(again->isOk);
        EXPECT_FALSE(again->res.has_value());
    }
    EXPECT_NE(ObjCache::GetAAItem(), items[20]);
    pool.Clear();
}

TEST_F(Pools, PreWarmAddsAFullLoadAndTheSwitchTurnsPoolingOff) {
    MyObjPool<std::vector<int>> pool(3, nullptr, "test");
    pool.Put(std::make_shared<std::vector<int>>());
    pool.PreWarm();
    // One item put in plus a load of 3: PreWarm doesn't fill up to 3 but adds 3.
    EXPECT_EQ(pool.size(), 4);
    // The switch is static and shared by every pool of this element type, so it is turned on again
    // below.
    MyObjPool<std::vector<int>>::_enablePool = false;
    auto fresh = pool.Get();
    pool.Put(fresh);
    EXPECT_EQ(pool.size(), 4);
    MyObjPool<std::vector<int>>::_enablePool = true;
}

namespace {
// The item is taken by value, so the routine itself keeps it alive while suspended; step must
// outlive the routine.
eng::Routine WaitFor(AAItemPtr item, int* step) {
    *step = 1;
    co_await *item;
    *step = 2;
}
eng::Routine WaitForAll(AAItemList* list, bool* done) {
    co_await *list;
    *done = true;
}
}  // namespace

TEST_F(Pools, AWaitOnACompleteItemDoesNotYield) {
    auto* host = Make<eng::Component>();
    AAItemPtr ready = ObjCache::GetAAItem();
    ready->Complete(true);
    int step = 0;
    host->StartRoutine(WaitFor(ready, &step));
    // No frame has run: the routine went through to its end inside StartRoutine.
    EXPECT_EQ(step, 2);

    AAItemPtr later = ObjCache::GetAAItem();
    host->StartRoutine(WaitFor(later, &step));
    Frames(2);
    EXPECT_EQ(step, 1);
    later->Complete(std::string("x"));
    Frames(1);
    EXPECT_EQ(step, 2);
}

TEST_F(Pools, AListWaitsForItsSlowestItem) {
    auto* host = Make<eng::Component>();
    AAItemList empty;
    bool emptyDone = false;
    host->StartRoutine(WaitForAll(&empty, &emptyDone));
    EXPECT_TRUE(emptyDone);

    AAItemList three;
    for (int i = 0; i < 3; ++i) three.mAAItems.push_back(ObjCache::GetAAItem());
    bool done = false;
    host->StartRoutine(WaitForAll(&three, &done));
    // Completed out of order, leaving the middle one pending, so the wait can't depend on the last
    // item alone.
    three.mAAItems[0]->Complete(1);
    three.mAAItems[2]->Complete(3);
    Frames(2);
    EXPECT_FALSE(done);
    three.mAAItems[1]->Complete(2);
    Frames(1);
    EXPECT_TRUE(done);
    ObjCache::Put(three);
    // Returning a list also empties it, so its items can't be returned twice through it.
    EXPECT_TRUE(three.mAAItems.empty());
}
