/*
 * Checks which avatars and frames count as unlocked, how rewards grant them, when an expired
 * choice is replaced and how a missing profile is filled in. The fixture loads small tables;
 * rewards then go in through the item manager, end up in the saved head data, and are read back
 * through the head manager's queries. Timed grants are stored as end times in milliseconds under
 * the id as text, so the tests move the wall clock to cross them. Many cases write the save
 * directly, which sets up a state without raising events.
 */
#include "ServicesFixture.h"
#include "config/ConfigRecords.h"

// Avatars 1 (free), 2 (free), 5 (level 20), 7 (kept once granted), 8 (three
// days once granted); frames 1 (free), 4 (kept), 6 (two days).
class Heads : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // In these rows the second value is 0 for free, 1 for kept and 2 for timed. The last value
        // is the level for avatar 5 and the number of days for avatar 8 and frame 6.
        config->headConfig.headIconList = {
            {1, 0, 1, 0}, {2, 0, 1, 0}, {5, 1, 1, 20}, {7, 1, 2, 0}, {8, 2, 2, 3}};
        config->headConfig.headBorderList = {{1, 0, 1, 0}, {4, 1, 2, 0}, {6, 2, 2, 2}};
        config->headConfig.Init();
        DataReady();
    }
    HeadInfo& head() { return data().headInfo; }
    static constexpr int64_t kDay = MyTimeUtils::kDayMs;
};

TEST_F(Heads, UnlockRules) {
    struct Case {
        const char* name;
        bool border;
        int id;
        int level;
        // Runs after the save is reset and the level set, so a grant made here is the only one the
        // case sees.
        std::function<void()> arrange;
        bool unlocked;
    };
    // Two boundaries differ: the level must be above the configured one (20 fails, 21 passes),
    // while an end time equal to the current time still counts as unlocked and one millisecond
    // past it does not.
    const Case cases[] = {
        {"platform picture", false, -1, 1, nullptr, true},
        {"free avatar", false, 2, 1, nullptr, true},
        {"by level, at the level", false, 5, 20, nullptr, false},
        {"by level, above it", false, 5, 21, nullptr, true},
        // The level rule answers alone, whatever was granted.
        {"by level, granted but too low", false, 5, 3, [this] { heads->AddForeverHeadIcon(5); },
         false},
        {"kept, not granted", false, 7, 99, nullptr, false},
        {"kept, granted", false, 7, 1, [this] { heads->AddForeverHeadIcon(7); }, true},
        {"days, not granted", false, 8, 1, nullptr, false},
        {"days, running", false, 8, 1,
         [this] { head().headIconPhase["8"] = MyTimeUtils::Now() + 1; }, true},
        {"days, ends now", false, 8, 1, [this] { head().headIconPhase["8"] = MyTimeUtils::Now(); },
         true},
        {"days, ended", false, 8, 1, [this] { head().headIconPhase["8"] = MyTimeUtils::Now() - 1; },
         false},
        {"avatar not in the table", false, 42, 99, nullptr, false},
        {"free frame", true, 1, 1, nullptr, true},
        {"kept frame, granted", true, 4, 1, [this] { heads->AddForeverHeadBorder(4); }, true},
        {"an avatar's grant is not the frame's", true, 7, 1,
         [this] { heads->AddForeverHeadIcon(7); }, false},
        {"days frame, running", true, 6, 1,
         [this] { head().headBorderPhase["6"] = MyTimeUtils::Now() + kDay; }, true},
        {"no platform frame", true, -1, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        // Without this reset a grant from an earlier case, such as avatar 7, would unlock it in a
        // later one.
        head() = HeadInfo();
        DataMgr::SetLevel(c.level);
        if (c.arrange) c.arrange();
        const bool unlocked =
            c.border ? heads->IsHeadBorderUnlock(c.id) : heads->IsHeadIconUnlock(c.id);
        EXPECT_EQ(unlocked, c.unlocked) << c.name;
    }
}

TEST_F(Heads, RewardsGrantForEverOrForTheirDays) {
    items->AddReward({RewardID::HeadIcon, 7});
    items->AddReward({RewardID::HeadIcon, 7});
    items->AddReward({RewardID::HeadBorder, 4});
    items->AddReward({RewardID::HeadIcon, 2});  // free: nothing to keep
    // Granting 7 twice leaves one entry, and the free avatar 2 leaves none.
    EXPECT_EQ(head().unlockedHeadIcons, std::vector<int>{7});
    EXPECT_EQ(head().unlockedHeadBorders, std::vector<int>{4});
    EXPECT_TRUE(heads->IsHeadIconUnlock(7));

    items->AddReward({RewardID::HeadIcon, 8});
    EXPECT_EQ(head().headIconPhase.at("8"), MyTimeUtils::Now() + 3 * kDay);
    // A second grant two days later runs three days from then, not five.
    eng::WallClock::Advance(2 * kDay);
    items->AddReward({RewardID::HeadIcon, 8});
    EXPECT_EQ(head().headIconPhase.at("8"), MyTimeUtils::Now() + 3 * kDay);
    // This lands exactly on the end time, where the avatar is still unlocked; the single
    // millisecond added below locks it.
    eng::WallClock::Advance(3 * kDay);
    EXPECT_TRUE(heads->IsHeadIconUnlock(8));
    eng::WallClock::Advance(1);
    EXPECT_FALSE(heads->IsHeadIconUnlock(8));

    items->AddReward({RewardID::HeadBorder, 6});
    EXPECT_EQ(head().headBorderPhase.at("6"), MyTimeUtils::Now() + 2 * kDay);
    // The repeated grant overwrote its own key, and avatars and frames keep separate maps, so each
    // holds one entry.
    EXPECT_TRUE(head().headIconPhase.size() == 1 && head().headBorderPhase.size() == 1);
}

TEST_F(Heads, CheckHeadMovesOffExpiredTimedChoicesOnly) {
    struct Case {
        const char* name;
        int icon, border;
        bool auth;
        // Zero means that no end time is written at all, not that the grant ends now.
        int64_t iconEnd, borderEnd;  // from now
        int expectIcon, expectBorder;
        int iconEvents, borderEvents;
    };
    // An expired avatar falls back to -1, the platform picture, when the player is authorised, and
    // to avatar 1 otherwise; an expired frame falls back to 1. Avatar 7 and frame 4 stay although
    // nothing granted them here, because only timed entries are moved off.
    const Case cases[] = {
        {"both expired, authorised", 8, 6, true, -1, -1, -1, 1, 1, 1},
        {"avatar expired, not authorised", 8, 1, false, -1, 0, 1, 1, 1, 0},
        {"still running", 8, 6, false, kDay, kDay, 8, 6, 0, 0},
        {"kept ones stay", 7, 4, false, 0, 0, 7, 4, 0, 0},
        {"unknown ids stay", 42, 43, false, 0, 0, 42, 43, 0, 0},
    };
    for (const Case& c : cases) {
        head() = HeadInfo();
        head().headIconId = c.icon;
        head().headBorderId = c.border;
        head().bAuth = c.auth;
        if (c.iconEnd) head().headIconPhase["8"] = MyTimeUtils::Now() + c.iconEnd;
        if (c.borderEnd) head().headBorderPhase["6"] = MyTimeUtils::Now() + c.borderEnd;
        int iconEvents = 0, borderEvents = 0;
        auto a = heads->OnHeadIdChangedEvent.Add([&] { ++iconEvents; });
        auto b = heads->OnHeadBorderChangedEvent.Add([&] { ++borderEvents; });
        heads->CheckHead();
        // The second call must find nothing left to change: the expected event counts of 1 would
        // become 2 if it raised again.
        heads->CheckHead();
        // The listeners refer to counters that live for one pass of the loop, so they are removed
        // before that pass ends.
        heads->OnHeadIdChangedEvent.Remove(a);
        heads->OnHeadBorderChangedEvent.Remove(b);
        EXPECT_EQ(heads->GetHeadIconId(), c.expectIcon) << c.name;
        EXPECT_EQ(heads->GetHeadBorderIconId(), c.expectBorder) << c.name;
        EXPECT_EQ(iconEvents, c.iconEvents) << c.name;
        EXPECT_EQ(borderEvents, c.borderEvents) << c.name;
    }
}

TEST_F(Heads, SettersRaiseOnlyOnAChange) {
    // Written straight into the save, so the starting value raises nothing. Setting 2 again is
    // then silent, and only the change to -1 is counted.
    head().headIconId = 2;
    int raised = 0;
    heads->OnHeadIdChangedEvent.Add([&] { ++raised; });
    heads->SetHeadIconId(2);
    heads->SetHeadIconId(-1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(heads->GetHeadIconId(), -1);
}

TEST_F(Heads, ProvinceMatching) {
    struct Case {
        const char* name;
        const char* text;
        const char* expect;
    };
    // A province is found anywhere in the text, so 广东省 gives 广东. Text without a match gives 北京,
    // the same answer as a real match; a caller who must tell the two apart needs IsProvinceUnset.
    const Case cases[] = {
        {"exact", "内蒙古", "内蒙古"},
        {"with its suffix", "广东省", "广东"},
        {"autonomous region", "广西壮族自治区", "广西"},
        {"city", "重庆市", "重庆"},
        {"first in list order", "北京上海", "北京"},
        {"later name inside", "中国台湾省", "台湾"},
        {"none contained", "Ontario", "北京"},
        {"empty", "", "北京"},
    };
    for (const Case& c : cases) EXPECT_EQ(HeadMgr::MatchProvince(c.text), c.expect) << c.name;
    EXPECT_TRUE(HeadMgr::IsProvinceUnset(""));
    EXPECT_TRUE(HeadMgr::IsProvinceUnset("未知"));
    EXPECT_FALSE(HeadMgr::IsProvinceUnset("四川"));
}

TEST_F(Heads, DataReadyFillsAMissingProfileFromThePlatform) {
    PlayerInfo& player = PlayerInfo::Get();
    player.SetNickName("小明");
    player.SetAvastarUrl("https://pic.test/me.png");
    player.isAuth = true;
    DataMgr::SetLevel(5);
    heads->Init();
    // Either free avatar may be chosen, so both are accepted. At level 5 the level-20 avatar is
    // still locked.
    EXPECT_TRUE(head().headIconId == 1 || head().headIconId == 2) << head().headIconId;
    EXPECT_EQ(head().headBorderId, 1);
    EXPECT_EQ(head().headName, "小明");
    EXPECT_EQ(head().wxHeadIconAddr, "https://pic.test/me.png");
    EXPECT_TRUE(head().bAuth);
    // This is the marker IsProvinceUnset recognises, so the province still counts as unset after
    // Init.
    EXPECT_EQ(head().province, "未知");

    // A chosen profile stays as it is.
    head().headIconId = 7;
    head().headName = "自己";
    head().province = "四川";
    // Running Init again must fill only what is missing; the platform still offers 小明, yet the
    // chosen name survives.
    heads->Init();
    EXPECT_EQ(head().headIconId, 7);
    EXPECT_EQ(head().headName, "自己");
    EXPECT_EQ(head().province, "四川");
}

TEST_F(Heads, ASecondManagerIsRefused) {
    auto* other = eng::GameObject::Create("Other");
    try {
        other->AddComponent<HeadMgr>();
        // Reached only if no exception was thrown; without it a manager that accepted a second
        // instance would pass unnoticed.
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "====>HeadMgr Already Exist!");
    }
    try {
        other->AddComponent<EmailMgr>();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "====>EmailMgr Already Exist!");
    }
}
