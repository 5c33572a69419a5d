/*
 * Exercises the item manager: coins, props, timed boosters, the week card and the daily counters,
 * together with the power manager it feeds. AddReward is the common entry, sending each reward id
 * on to a balance, a prop count, an end time, a head grant or the purchase event. Timed things are
 * saved as wall-clock end times and shown as countdown seconds, so tests either advance the clock
 * and ask for a recount, or run frames and let the manager tick. Results are checked both through
 * the accessors and in the raw save, which pins the stored format too.
 */
#include "ServicesFixture.h"

class Items : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        DataReady();
    }
};

TEST_F(Items, ASecondManagerIsRefused) {
    auto* other = eng::GameObject::Create("Other");
    auto expectText = [&](auto add, const char* text) {
        try {
            add();
            ADD_FAILURE() << text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    };
    // The messages are compared letter by letter, including their spelling, so rewording one in a
    // manager breaks this test.
    expectText([&] { other->AddComponent<UserItemMgr>(); }, "====>GemMgr Alreadt Exist!");
    expectText([&] { other->AddComponent<PowerMgr>(); }, "====>PowerMgr Already Exist!");
    expectText([&] { other->AddComponent<ConfigMgr>(); }, "===>ConfigMgr is Already Exist!");
    // The refused component must not have replaced the registered instance on its way out.
    EXPECT_EQ(UserItemMgr::Instance(), items);
    EXPECT_EQ(PowerMgr::Instance(), power);
}

TEST_F(Items, CoinsAreMaskedOnFirstWriteAndFloorAtZero) {
    data().userItemInfo.coins = 100;  // an older, unmasked save
    EXPECT_EQ(items->GetCoin(), 100);
    EXPECT_EQ(items->AddCoin(50), 150);
    EXPECT_TRUE(data().userItemInfo.coinEncode);
    // The balance is stored XORed with coinSecret, and the same XOR restores it. coinEncode
    // records whether that has happened, which is how the plain 100 above could still be read
    // before the first write.
    EXPECT_EQ(data().userItemInfo.coins, 150 ^ UserItemMgr::coinSecret);
    EXPECT_EQ(items->GetCoin(), 150);
    EXPECT_EQ(items->UseCoin(80), 70);
    // Spending 80 from 70 succeeds and leaves 0 rather than -10, so a caller that must refuse an
    // unaffordable purchase has to compare the balance first.
    EXPECT_EQ(items->UseCoin(80), 0);
    EXPECT_EQ(items->GetCoin(), 0);

    int heard = -1;
    events->OnCoinChangedEvent.Add([&](int coins) { heard = coins; });
    items->AddCoin(12);
    events->ExecuteOnCoinChangedEvent();
    // Listeners receive the plain balance, not the masked number held in the save.
    EXPECT_EQ(heard, 12);
}

TEST_F(Items, AddRewardForEveryId) {
    config->headConfig.headIconList = {{11, 1, 1, 0}, {12, 2, 1, 3}, {13, 0, 1, 0}};
    config->headConfig.headBorderList = {{21, 1, 1, 0}};
    config->headConfig.Init();
    std::vector<int> bought;
    events->OnIAPBuySuccess.Add([&](int id) { bought.push_back(id); });
    std::vector<RewardID> propEvents;
    items->OnPropChangedEvent.Add([&](RewardID id) { propEvents.push_back(id); });

    const UserItemInfo& u = data().userItemInfo;
    const HeadInfo& h = data().headInfo;
    struct Case {
        RewardID id;
        int count;
        std::function<bool()> check;
    };
    // Read once and compared across all the cases below, which works because nothing in this test
    // advances the wall clock.
    const int64_t now = MyTimeUtils::Now();
    // The cases share one save and run in order, so later checks lean on earlier ones: free avatar
    // 13 expects exactly the entries left by 11 and 12, and the VIP cases look at the end of one
    // growing list. Amounts for the infinite rewards are minutes: 30 gives 1800 seconds, and 15
    // gives 900000 milliseconds.
    const Case cases[] = {
        {RewardID::Coin, 300, [&] { return items->GetCoin() == 300; }},
        {RewardID::Power, 4, [&] { return power->GetPower() == 9; }},
        {RewardID::Infinite_Power, 30,
         [&] { return power->IsInfinite() && power->GetInfiniteCountDownSeconds() == 1800; }},
        {RewardID::Prop_FrozenTime, 1, [&] { return u.propFrozenTime == 1; }},
        {RewardID::Prop_Bomb, 2, [&] { return u.propBomb == 2; }},
        {RewardID::Prop_Hammer, 3, [&] { return u.propHammer == 3; }},
        {RewardID::Prop_Vacuum, 4, [&] { return u.propVacuum == 4; }},
        {RewardID::Prop_Sandglass, 5, [&] { return u.propSandglass == 5; }},
        {RewardID::Prop_Infinite_Sandglass, 15,
         [&] { return u.infSandglassEndTimeMs == now + 900000 && items->sandglassCDS == 900; }},
        {RewardID::Prop_FlyingThunder, 6, [&] { return u.propFlyingThunder == 6; }},
        {RewardID::Prop_Infinite_FlyingThunder, 1,
         [&] { return u.infFlyingThunderEndTimeMs == now + 60000; }},
        {RewardID::VIP1, 1, [&] { return bought == std::vector<int>{4001}; }},
        {RewardID::VIP2, 1, [&] { return bought.back() == 4003; }},
        {RewardID::VIP3, 1, [&] { return bought.back() == 4004; }},
        {RewardID::IgnoreVideoCard, 2, [&] { return items->GetIgnoreVideoCardCount() == 2; }},
        {RewardID::HeadIcon, 11, [&] { return h.unlockedHeadIcons == std::vector<int>{11}; }},
        {RewardID::HeadIcon, 12,
         [&] { return h.headIconPhase.at("12") == now + 3 * MyTimeUtils::kDayMs; }},
        {RewardID::HeadIcon, 13,  // free: nothing to grant
         [&] { return h.unlockedHeadIcons.size() == 1 && h.headIconPhase.size() == 1; }},
        {RewardID::HeadBorder, 21, [&] { return h.unlockedHeadBorders == std::vector<int>{21}; }},
    };
    for (const Case& c : cases) {
        items->AddReward({c.id, c.count});
        EXPECT_TRUE(c.check()) << RewardIDName(c.id) << " " << c.count;
    }
    // One event for each prop reward above, the two infinite boosters included; coins, power, VIP
    // and head rewards raise none.
    EXPECT_EQ(propEvents.size(), 8u);

    const int coins = items->GetCoin();
    items->AddReward({RewardID::WeekCard, 1});
    // A week card passed as a reward is only logged; it must neither throw nor touch the balance.
    EXPECT_EQ(items->GetCoin(), coins);
    EXPECT_TRUE(log.Contains("====>Do Nothing...仅作为标识"));
    EXPECT_TRUE(log.Contains("===>AddReward WeekCard! 奖励配置错误!"));

    struct Bad {
        RewardID id;
        const char* text;
    };
    // An id with a name is printed by that name, and a number outside the enum is printed as
    // digits.
    const Bad bad[] = {{RewardID::HomeBg, "====>还未实现的 pair.rewardId:HomeBg "},
                       {static_cast<RewardID>(1234), "====>还未实现的 pair.rewardId:1234 "}};
    for (const Bad& b : bad) {
        try {
            items->AddReward({b.id, 1});
            ADD_FAILURE() << b.text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), b.text);
        }
    }
    // An avatar id absent from the table fails with its own type. std::out_of_range derives from
    // std::logic_error, so a handler for the latter would catch this one too.
    EXPECT_THROW(items->AddReward({RewardID::HeadIcon, 99}), std::out_of_range);
}

TEST_F(Items, PowerUpperLimitRaisesTheCapAndTopsUp) {
    struct Case {
        int before, after;
    };
    // The cap goes from 5 to 8. A power of 3 is topped up to the new cap, while 9 is already above
    // it and must not be pulled down.
    for (const Case c : {Case{3, 8}, Case{9, 9}}) {
        // The cap is static, so without this line the second case would start from the 8 left by
        // the first.
        PowerMgr::kAutoRecoveryMaxPower = 5;
        data().powerInfo.power = c.before;
        items->AddReward({RewardID::Power_UpperLimit, 1});
        EXPECT_EQ(power->GetPower(), c.after);
        EXPECT_EQ(PowerMgr::kAutoRecoveryMaxPower, 8);
    }
}

TEST_F(Items, PropIdsWithoutARuleThrow) {
    EXPECT_EQ(items->GetPropCount(3003), 0);
    // Returns the exception's message, or a marker text when nothing was thrown, so that each rule
    // below fits in one comparison.
    auto text = [](auto fn) {
        try {
            fn();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    EXPECT_EQ(text([&] { items->GetPropCount(3008); }),
              "===>错误的propId:Prop_Infinite_FlyingThunder");
    EXPECT_EQ(text([&] { items->AddProp(1000, 1); }), "===>错误的propId:Coin");
    EXPECT_EQ(text([&] { items->GetRestSeconds(3001); }), "===>error:Prop_FrozenTime");
    EXPECT_EQ(text([&] { items->IsInfinitePrepareProp(42); }), "===>error:42");

    // UseProp reports before it refuses a timed booster.
    EXPECT_EQ(text([&] { items->UseProp(3006, 1); }), "===>错误的propId:Prop_Infinite_Sandglass");
    items->AddProp(3002, 1);
    // Using 3 with 1 in stock is accepted and the count stops at 0.
    items->UseProp(3002, 3);
    EXPECT_EQ(items->GetPropCount(3002), 0);
    // Just the use of 3002 shows up, since the analytics table has no label for the timed 3006 and
    // sends nothing for it.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].key, "use_prop");
}

TEST_F(Items, TimedBoostersAddUpAndRecountFromTheirEnd) {
    const int64_t now = MyTimeUtils::Now();
    // The count is in minutes: 30 adds 1,800,000 ms. A second grant while the first is running
    // extends the saved end time instead of starting again from now.
    items->AddProp(3006, 30);
    EXPECT_EQ(data().userItemInfo.infSandglassEndTimeMs, now + 1'800'000);
    // The plain id 3005 and the timed id 3006 both answer from the same countdown.
    EXPECT_EQ(items->GetRestSeconds(3005), 1800);
    items->AddProp(3006, 30);
    EXPECT_EQ(data().userItemInfo.infSandglassEndTimeMs, now + 3'600'000);
    EXPECT_EQ(items->GetRestSeconds(3006), 3600);
    EXPECT_TRUE(items->IsInfinitePrepareProp(3005));

    eng::WallClock::Advance(3'000'500);  // the app was in the background
    items->UpdatePreparePropCountDown();
    // Of 3,600,000 ms, 599,500 are left, and the part second is dropped. The next advance of
    // 600,000 passes the end, which zeroes the countdown and also clears the saved end time.
    EXPECT_EQ(items->sandglassCDS, 599);
    eng::WallClock::Advance(600'000);
    items->UpdatePreparePropCountDown();
    EXPECT_EQ(items->sandglassCDS, 0);
    EXPECT_EQ(data().userItemInfo.infSandglassEndTimeMs, 0);
    EXPECT_FALSE(items->IsInfinitePrepareProp(3006));
}

TEST_F(Items, TheItemClockAtItsBoundaries) {
    data().userItemInfo.infFlyingThunderEndTimeMs = MyTimeUtils::Now() + 1000;
    items->UpdatePreparePropCountDown();
    ASSERT_EQ(items->flyingThunderCDS, 1);
    int ticks = 0;
    items->OnTickEvent.Add([&] { ++ticks; });
    Frames(61);  // one second of game time
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(items->flyingThunderCDS, 0);
    // The booster ends over two ticks: the first brings the countdown from 1 to 0 but leaves the
    // end time, and the second clears the end time while the countdown stays at 0 instead of going
    // negative.
    EXPECT_GT(data().userItemInfo.infFlyingThunderEndTimeMs, 0);
    Frames(61);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(data().userItemInfo.infFlyingThunderEndTimeMs, 0);
    EXPECT_EQ(items->flyingThunderCDS, 0);
}

TEST_F(Items, WeekCard) {
    const int64_t now = MyTimeUtils::Now();
    items->IncreaseWeekCardTime();
    EXPECT_EQ(data().userItemInfo.weekCardEndTimeMs, now + 7 * MyTimeUtils::kDayMs);
    EXPECT_TRUE(items->IsWeekCardValid());
    eng::WallClock::Advance(5 * MyTimeUtils::kDayMs);  // 2 days left
    items->UpdatePreparePropCountDown();
    items->IncreaseWeekCardTime();
    // Time left is carried over: 2 remaining days plus 7 new ones.
    EXPECT_EQ(data().userItemInfo.weekCardEndTimeMs, MyTimeUtils::Now() + 9 * MyTimeUtils::kDayMs);
    eng::WallClock::Advance(10 * MyTimeUtils::kDayMs);  // expired
    items->UpdatePreparePropCountDown();
    EXPECT_FALSE(items->IsWeekCardValid());
    items->IncreaseWeekCardTime();
    // The card ran out a day earlier, and that day is not charged: the new one counts its full 7
    // days from now, here in seconds.
    EXPECT_EQ(items->GetWeekCardRestTime(), 7 * 86400);
}

TEST_F(Items, SmallAccessors) {
    AppGates::sNXCoinsReward = [] { return std::vector<int>{2, 3}; };
    EXPECT_EQ(items->GetCurShowedValue(), 2);
    data().userItemInfo.dailyFreeRewardIndex = 5;
    // Index 5 lies beyond the two configured rewards, and the value then falls back to 1.
    EXPECT_EQ(items->GetCurShowedValue(), 1);

    items->IncreaseWinStreak();
    EXPECT_EQ(items->GetWinStreak(), 0);  // the streak feature is closed
    AppGates::sIsWinStreakOpen = [] { return true; };
    items->IncreaseWinStreak();
    EXPECT_EQ(items->GetWinStreak(), 1);

    data().userItemInfo.dailyUsedFreePowerCount = 12;
    // Twelve uses exceed the daily allowance, so the rest is held at 0 instead of turning
    // negative. The coin allowance is counted separately and is untouched.
    EXPECT_EQ(items->GetDailyRestFreePowerCount(), 0);
    EXPECT_EQ(items->GetDailyRestFreeCoinCount(), 5);
    items->UseIgnoreVideoCard(3);
    EXPECT_EQ(items->GetIgnoreVideoCardCount(), 0);

    std::vector<int> bgs;
    items->OnBgChangedEvent.Add([&](int id) { bgs.push_back(id); });
    items->SetBgIndex(0);
    items->SetBgIndex(2);
    // Setting the background that is already current raises nothing, so only the change to 2 is
    // heard.
    EXPECT_EQ(bgs, std::vector<int>{2});

    items->JourneySetClaimed(30);
    EXPECT_TRUE(items->JourneyHasClaimed(30));
    EXPECT_FALSE(items->IsInviteClaimed(3));
    items->SetInviteClaimed(3);
    // Claimed invites are kept in a map keyed by the number as text, with 1 as the value.
    EXPECT_EQ(data().userItemInfo.inviteFriendRewardDict.at("3"), 1);
    EXPECT_TRUE(items->YXQRedPointVisible());
    data().userItemInfo.dailyOpenedYXQ = true;
    EXPECT_FALSE(items->YXQRedPointVisible());
}

TEST_F(Items, WeekCardClaimsOfOlderSavesGetATime) {
    // Builds the state of an older save: the claim is flagged, but no time goes with it. Init is
    // expected to supply the current time.
    data().userItemInfo.dailyWeekCardClaimed = true;
    PlayerInfo::Get().cachedLastWCEndTime = MyTimeUtils::Now() + MyTimeUtils::kDayMs;
    auto* other = eng::GameObject::Create("Other");
    // A second manager is refused while the first exists, so the old one is destroyed and a frame
    // run before the new one is added. From here on `items` must not be used; `fresh` takes its
    // place.
    eng::Engine::Destroy(items->gameObject());
    Frames(1);
    auto* fresh = other->AddComponent<UserItemMgr>();
    fresh->Init();
    EXPECT_EQ(data().userItemInfo.wcClaimedTimeMs, MyTimeUtils::Now());
}
