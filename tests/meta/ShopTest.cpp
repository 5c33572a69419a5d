// The shop, the energy dialogs, the week card and the offers over the
// shipped layouts and tables.
#include <memory>

#include "ScreenFixture.h"
#include "assets/SpriteMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyTimeUtils.h"
#include "core/PurchaseMgr.h"
#include "data/DataMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/offers/OfferDialogs.h"
#include "meta/offers/UI_VersionSubscribe.h"
#include "meta/power/PowerHelpDialogs.h"
#include "meta/power/UI_PowerDialog.h"
#include "meta/shop/BundleItem.h"
#include "meta/shop/CoinFreeItem.h"
#include "meta/shop/ShopContent.h"
#include "meta/shop/UI_PaySheet.h"
#include "meta/shop/UI_SendGoodResultDialog.h"
#include "meta/shop/UI_ShopDialog.h"
#include "meta/weekcard/PanelData_WCDaily.h"
#include "meta/weekcard/UI_WeekCard.h"
#include "meta/weekcard/WeekCardDialogs.h"
#include "platform/MyPlatformUtils.h"
#include "ui/SpriteWithText.h"

namespace {

// Adds the App shell to the screen fixture and takes down the video player a test may have put in.
class Shop : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        app = App::CreateShell()->GetComponent<App>();
    }
    // The player is held statically and a test's lambda captures its own locals by reference.
    // Clearing it here keeps a later test from calling into variables that are gone.
    void TearDown() override { MyPlatformUtils::SetVideoPlayer(nullptr); }
    // Gives an empty text when the toast or its label is absent.
    std::string ToastText() const {
        auto* t = toast && toast->m_lbTip ? toast->m_lbTip : nullptr;
        return t ? t->text() : "";
    }
    App* app = nullptr;
};

// The section without rows keeps a base height of 230. Six coin rows add 720, which works out at
// 120 a row.
TEST(ShopRules, SectionHeightsFollowTheRows) {
    EXPECT_EQ(ShopContent::CoinSectionHeight(0), 230);
    EXPECT_EQ(ShopContent::CoinSectionHeight(6), 950);
    EXPECT_EQ(ShopContent::BundleSectionHeight(4), 1310);
}

// The sixth pack needs both conditions: level 50 or more, and a registration before today. Level
// 80 on the first day still gets five, as does level 49 after three days.
TEST_F(Shop, CoinPackRowsByLevelAndRegistrationDay) {
    struct Case {
        const char* name;
        int level;
        int registeredDaysAgo;
        size_t packs;
    };
    const Case cases[] = {{"new player", 1, 0, 5},
                          {"level 49", 49, 3, 5},
                          {"level 50", 50, 3, 6},
                          {"level 80 registered today", 80, 0, 5}};
    for (const Case& c : cases) {
        DataMgr::SetLevel(c.level);
        // The LL suffix makes the product 64-bit. A day is 86400000 ms, so in plain int the
        // multiplication would overflow from 25 days on.
        data().registTimeMs = MyTimeUtils::Now() - c.registeredDaysAgo * 86400000LL;
        const auto packs = config->GetCoinIapItems();
        EXPECT_EQ(packs.size(), c.packs) << c.name;
        // The pack priced 328 is the one held back, so it must not turn up in a list of five. For
        // the six-pack row the first half of the condition is already true.
        for (const IAPItem& item : packs) EXPECT_TRUE(c.packs == 6 || item.rbm != 328) << c.name;
    }
}

// Durations are cut down, not rounded: 59 minutes stay minutes, 60 become one hour and 150 give
// two hours with the half hour dropped.
TEST(ShopRules, DurationAndCountTexts) {
    const std::pair<int, const char*> power[] = {
        {30, "30分钟"}, {59, "59分钟"}, {60, "1小时"}, {120, "2小时"}, {150, "2小时"}};
    for (auto [minutes, text] : power) EXPECT_EQ(BundleItem::InfinitePowerText(minutes), text);
    // That sum is 190830 seconds: two days, five hours and 30 seconds, and the seconds are left
    // out.
    EXPECT_EQ(UI_WeekCard::DescText(true, (2 * 86400 + 5 * 3600) + 30),
              "权益剩余<color=#00ff00>2天5时</color>,可累计购买.");
    // Below one hour only the minutes remain: 3000 seconds read as 50.
    EXPECT_EQ(UI_WeekCard::DescText(true, 50 * 60),
              "权益剩余<color=#00ff00>50分</color>,可累计购买.");
    EXPECT_EQ(UI_WeekCard::DescText(false, 0),
              "购买后立即生效,持续<color=#00ff00>7日</color>,可累计购买");
    // The expiry dialog uses another format, which keeps the minutes even at zero.
    EXPECT_EQ(UI_WeekCardExpires::TimeText(3 * 3600), "周卡剩余时间:<color=#ff0000>3时0分</color>");
    // A timed prop's count is a duration and gets an m, while a plain reward shows its amount
    // after an X.
    EXPECT_EQ(SpriteWithText::CountText({RewardID::Prop_Infinite_Sandglass, 30}), "30m");
    EXPECT_EQ(SpriteWithText::CountText({RewardID::Coin, 500}), "X500");
    // The button offers the step after the current VIP level, so level 1 reads as the offer for
    // the second step. Level 3 has nothing above it and says activated.
    EXPECT_EQ(ShopContent::VipBtnText(false, 0), "激活VIP");
    EXPECT_EQ(ShopContent::VipBtnText(true, 1), "激活超级VIP");
    EXPECT_EQ(ShopContent::VipBtnText(true, 2), "激活至尊VIP");
    EXPECT_EQ(ShopContent::VipBtnText(true, 3), "已激活");
}

// Both choices are made by pure functions, so the tables can check the order of their tests
// without opening a dialog.
TEST(ShopRules, EnergyDialogChoices) {
    using V = UI_PowerDialog::VideoChoice;
    struct VideoCase {
        int power, cap, rest, cards;
        bool noAsk;
        V choice;
    };
    // Full energy wins over everything, even with cards in hand (8 of 8, three cards). Then comes
    // the daily limit: with none left, three cards do not help. Only after that do the cards
    // count, and noAsk decides between using one at once and asking first; without cards the video
    // plays.
    const VideoCase videos[] = {
        {5, 5, 10, 0, false, V::Full},     {8, 8, 10, 3, true, V::Full},
        {4, 5, 0, 3, true, V::NoneLeft},   {4, 5, 1, 0, false, V::PlayVideo},
        {4, 5, 1, 2, true, V::UseCard},    {4, 5, 1, 2, false, V::AskCard},
        {7, 8, 10, 0, false, V::PlayVideo}};
    for (const VideoCase& c : videos)
        EXPECT_EQ(UI_PowerDialog::VideoChoiceFor(c.power, c.cap, c.rest, c.cards, c.noAsk),
                  c.choice)
            << c.power << "/" << c.cap << " rest " << c.rest << " cards " << c.cards;
    using B = UI_PowerDialog::BuyChoice;
    struct BuyCase {
        int power, cap, coins;
        bool lowestOnHome;
        B choice;
    };
    // A refill costs 900: 899 coins lead to the shop and 900 buy it. When coins are short,
    // lowestOnHome picks the shop tab over the shop dialog. Energy at or above the cap, such as 9
    // of 5, stops the purchase before the coins are looked at.
    const BuyCase buys[] = {{4, 5, 899, true, B::ToShopTab}, {4, 5, 899, false, B::OpenShopDialog},
                            {4, 5, 900, true, B::Refill},    {5, 5, 5000, true, B::Full},
                            {9, 5, 5000, false, B::Full},    {7, 8, 900, false, B::Refill}};
    for (const BuyCase& c : buys)
        EXPECT_EQ(UI_PowerDialog::BuyChoiceFor(c.power, c.cap, c.coins, c.lowestOnHome), c.choice)
            << c.power << "/" << c.cap << " coins " << c.coins;
}

// Every way of claiming goes against one daily flag, so whichever comes first uses up the day.
TEST_F(Shop, FreeCoinsAreClaimedOnceADayWhicheverButtonClaims) {
    const int coins = items->GetCoin();
    auto* shop = Open<UI_ShopDialog>(UIConfig::UI_ShopDialog);
    ASSERT_TRUE(shop);
    eng::GameObject* row =
        shop->gameObject()->Find("Panel/Content/ShopContent/Content/PartCoin/CoinFreeItem");
    ASSERT_TRUE(row);
    EXPECT_TRUE(Active(row, "Btn_Claim"));
    Tap(row, "Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + CoinFreeItem::kFreeCoins);
    EXPECT_FALSE(Active(row, "Btn_Claim"));
    EXPECT_TRUE(Active(row, "Claimed"));
    // The tip's claim and a second row tap (a stale button) grant nothing more.
    EXPECT_FALSE(CoinFreeItem::ClaimToday());
    // Calls the handler itself, since the tap above has hidden the button.
    row->GetComponent<CoinFreeItem>()->Btn_Claim();
    EXPECT_EQ(items->GetCoin(), coins + CoinFreeItem::kFreeCoins);
    // Three attempts were made and one succeeded; the refused ones leave the counter alone.
    EXPECT_EQ(data().userItemInfo.claimedFreeCoinInShopCount, 1);
    // The next day's reset opens it again.
    data().userItemInfo.dailyClaimedFreeCoinInShop = false;
    // Clearing the flag by hand is enough to allow a new grant, which brings the total to twice
    // the free amount.
    EXPECT_TRUE(CoinFreeItem::ClaimToday());
    EXPECT_EQ(items->GetCoin(), coins + 2 * CoinFreeItem::kFreeCoins);
}

// Level 60 and a registration five days ago meet both conditions for the sixth coin pack, which is
// why the coin section is expected at the height for six rows, 950.
TEST_F(Shop, ShopListsPacksAndBundlesAndSizesItsSections) {
    DataMgr::SetLevel(60);
    data().registTimeMs = MyTimeUtils::Now() - 5 * 86400000LL;
    auto* shop = Open<UI_ShopDialog>(UIConfig::UI_ShopDialog);
    ASSERT_TRUE(shop);
    eng::GameObject* content = shop->gameObject()->Find("Panel/Content/ShopContent/Content");
    ASSERT_TRUE(content);
    auto* coinPart = dynamic_cast<eng::RectTransform*>(content->Find("PartCoin")->transform());
    EXPECT_EQ(coinPart->sizeDelta().y, ShopContent::CoinSectionHeight(6));
    EXPECT_EQ(TextOf(content, "PartCoin/CoinItem/Btn_Buy/Label"), "6元");
    EXPECT_EQ(TextOf(content, "PartBundle/BundleItem/Name"), "新手礼包");
}

// The background follows the card's place in the list and starts over after three: cards 0, 1 and
// 2 take one each, and card 3 would wear the first again.
TEST_F(Shop, EachBundleCardWearsTheBackgroundOfItsPlace) {
    auto* sprites = eng::GameObject::Find("DontDestroy", true)->AddComponent<SpriteMgr>();
    // Each array gets three blank sprites. Their looks do not matter, because the test below
    // compares which sprite a card holds. They are in place before Init and before the shop opens.
    for (auto* array : {&sprites->_spCoinArray, &sprites->_spBundleCoinArray,
                        &sprites->_spDiscountArray, &sprites->_spBundleBgArray})
        for (int i = 0; i < 3; ++i)
            array->push_back(eng::Sprite::FromSvg(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    sprites->Init();
    DataMgr::SetLevel(60);
    data().registTimeMs = MyTimeUtils::Now() - 5 * 86400000LL;
    auto* shop = Open<UI_ShopDialog>(UIConfig::UI_ShopDialog);
    ASSERT_TRUE(shop);
    eng::Transform* bundles =
        shop->gameObject()->Find("Panel/Content/ShopContent/Content/PartBundle")->transform();
    int cards = 0;
    for (size_t i = 0; i < bundles->childCount(); ++i) {
        eng::GameObject* card = bundles->GetChild(i)->gameObject();
        // Children that are not bundle cards are passed over without advancing the counter, so the
        // expected background depends on the card's number and not on its child index.
        if (!card->GetComponent<BundleItem>()) continue;
        EXPECT_EQ(card->GetComponent<eng::Image>()->sprite(), sprites->_spBundleBgArray[cards % 3])
            << "card " << cards;
        ++cards;
    }
    // Without this the test would pass on an empty list, as the loop would compare nothing. Two
    // cards also show that neighbours differ.
    EXPECT_GE(cards, 2);
}

TEST_F(Shop, RefillSpendsNineHundredBelowTheCapAndNothingAtIt) {
    // Adding the difference sets the balance to exactly 900, whatever the player started with.
    items->AddCoin(900 - items->GetCoin());
    power->UsePower();  // 4 of 5
    auto* dialog = Open<UI_PowerDialog>(UIConfig::UI_PowerDialog);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/Bundle"));  // no bundle bought today
    Tap(dialog->gameObject(), "Panel/Content/Btn_Buy");
    // The whole price is gone and the energy is back at its cap of 5.
    EXPECT_EQ(items->GetCoin(), 0);
    EXPECT_EQ(power->GetPower(), 5);
    Frames(2);

    items->AddCoin(900);
    dialog = Open<UI_PowerDialog>(UIConfig::UI_PowerDialog);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/Content/Full"));
    // The button still takes the tap at the cap; the refusal shows as a toast, and neither coins
    // nor energy change.
    Tap(dialog->gameObject(), "Panel/Content/Btn_Buy");
    EXPECT_EQ(items->GetCoin(), 900);
    EXPECT_EQ(power->GetPower(), 5);
    EXPECT_EQ(ToastText(), "体力已满!");
}

// The daily limit is tested twice, when the video is asked for and again when it ends, because the
// count can change in between.
TEST_F(Shop, VideoIsGuardedWhilePlayingAndRechecksTheDailyLimitAtItsEnd) {
    power->UsePower();
    power->UsePower();  // 3 of 5
    std::vector<std::function<void(bool)>> playing;
    // This player keeps the end callbacks without calling them, so the test decides when each
    // video finishes and how many were started.
    MyPlatformUtils::SetVideoPlayer(
        [&](std::function<void(bool)> done) { playing.push_back(done); });
    auto* dialog = Open<UI_PowerDialog>(UIConfig::UI_PowerDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Panel/Content/Btn_Video/Rest"),
              "今天剩余视频次数10/10");
    Tap(dialog->gameObject(), "Panel/Content/Btn_Video");
    Tap(dialog->gameObject(), "Panel/Content/Btn_Video");
    // The second tap came while the first video was still running and must not start another.
    ASSERT_EQ(playing.size(), 1u);
    // The limit ran out elsewhere while the video played.
    items->AddDailyUsedFreePowerCount(UserItemMgr::kMaxFreePowerCountByVideo);
    // The video ended well, but the ten for today are used up by now, so the energy stays at 3.
    playing[0](true);
    EXPECT_EQ(power->GetPower(), 3);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Panel/Content/Btn_Video/Rest"), "今天剩余视频次数0/10");

    // A video watched within the limit gives one energy and closes the dialog.
    data().userItemInfo.dailyUsedFreePowerCount = 9;
    Frames(61);  // the energy tick refreshes the dialog
    Tap(dialog->gameObject(), "Panel/Content/Btn_Video");
    // A second callback shows that the guard was lifted when the first video ended, even though
    // that one granted nothing.
    ASSERT_EQ(playing.size(), 2u);
    playing[1](true);
    EXPECT_EQ(power->GetPower(), 4);
    // Nine were used before and this video makes ten, which leaves none.
    EXPECT_EQ(items->GetDailyRestFreePowerCount(), 0);
}

TEST_F(Shop, AdFreeCardStandsInForTheVideoAndCountsAsOne) {
    power->UsePower();
    items->AddIgnoreVideoCard(2);
    // With this flag set the card is used at once, without a question first.
    data().ignoreVideoCardTip = true;
    auto* dialog = Open<UI_PowerDialog>(UIConfig::UI_PowerDialog);
    ASSERT_TRUE(dialog);
    Tap(dialog->gameObject(), "Panel/Content/Btn_Video");
    // One tap settles everything with no video: cards go from 2 to 1, the day's rest from 10 to 9
    // and energy from 4 to 5.
    EXPECT_EQ(items->GetIgnoreVideoCardCount(), 1);
    EXPECT_EQ(items->GetDailyRestFreePowerCount(), 9);
    EXPECT_EQ(power->GetPower(), 5);
    auto* help = Open<UI_IgnoreVideoHelp>(UIConfig::UI_IgnoreVideoHelp);
    ASSERT_TRUE(help);
    EXPECT_EQ(TextOf(help->gameObject(), "Panel/Desc"), "已拥有:1");
    auto* limit = Open<UI_PowerLimitHelp>(UIConfig::UI_PowerLimitHelp);
    ASSERT_TRUE(limit);
    EXPECT_EQ(TextOf(limit->gameObject(), "Panel/Desc"), "当前最大体力值:5");
}

// The first row holds four goods and the second appears with the fifth.
TEST_F(Shop, GoodsDialogRowsAndTheWeekCardFollowUp) {
    auto goods = std::make_shared<PanelData_SendGoods>(
        std::vector<RewardPair>(4, RewardPair{RewardID::Coin, 1}), "购买成功");
    auto* dialog = Open<UI_SendGoodResultDialog>(UIConfig::UI_SendGoodResultDialog, goods);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/Row0"));
    EXPECT_FALSE(Active(dialog->gameObject(), "Panel/Row1"));
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/Row0/Slot3"));
    ui->ClosePanel(dialog);
    Frames(2);
    auto five = std::make_shared<PanelData_SendGoods>(
        std::vector<RewardPair>(5, RewardPair{RewardID::Coin, 1}), "兑换成功");
    dialog = Open<UI_SendGoodResultDialog>(UIConfig::UI_SendGoodResultDialog, five);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/Row1"));
    // Slots count from zero, so five goods end at index 4 and Slot5 has nothing to show.
    EXPECT_FALSE(Active(dialog->gameObject(), "Panel/Row1/Slot5"));
    EXPECT_EQ(TextOf(dialog->gameObject(), "Panel/Title/Text"), "兑换成功");
    ui->ClosePanel(dialog);
    Frames(2);

    // A week card bought again with 8 days left: no first-day reward.
    items->IncreaseWeekCardTime();
    // The second purchase falls within the first card's time, which makes it a continued one.
    items->IncreaseWeekCardTime();
    auto card = std::make_shared<PanelData_SendGoods>(std::vector<RewardPair>{}, "购买成功");
    // This flag, not the reward list, which is empty here, makes the OK button go on to the week
    // card step.
    card->hasWeekCardBundle = true;
    dialog = Open<UI_SendGoodResultDialog>(UIConfig::UI_SendGoodResultDialog, card);
    ASSERT_TRUE(dialog);
    Tap(dialog->gameObject(), "Panel/Btn_OK");
    Frames(40);
    // The log line proves that the follow-up ran. The absent panel alone could also mean that
    // nothing had happened after the tap.
    EXPECT_TRUE(log.Contains("===>连续购买,无需首日奖励"));
    EXPECT_FALSE(ui->GetPanel<UI_WeekCardDaily>(UIConfig::UI_WeekCardDaily));
}

// The claim needs a running card and an unused day. It is first tried without a card, then through
// the panel, and then twice more on the same day by other routes.
TEST_F(Shop, WeekCardDailyRewardOnceADayAndOnlyWhileTheCardRuns) {
    const int coins = items->GetCoin();
    EXPECT_FALSE(UI_WeekCard::ClaimToday());  // no card
    items->IncreaseWeekCardTime();
    auto* card = Open<UI_WeekCard>(UIConfig::UI_WeekCard);
    ASSERT_TRUE(card);
    EXPECT_TRUE(Active(card->gameObject(), "Panel/UnClaimed"));
    Tap(card->gameObject(), "Panel/UnClaimed/Btn_ClaimWCDaily");
    // The day's reward is 2000 coins and three ad-free cards, and the goods dialog then opens
    // under its own title.
    EXPECT_EQ(items->GetCoin(), coins + 2000);
    EXPECT_EQ(items->GetIgnoreVideoCardCount(), 3);
    Frames(3);
    auto* goods = ui->GetPanel<UI_SendGoodResultDialog>(UIConfig::UI_SendGoodResultDialog);
    ASSERT_TRUE(goods);
    EXPECT_EQ(TextOf(goods->gameObject(), "Panel/Title/Text"), "周卡每日奖励");
    // Again the same day: from the panel or from the daily pop-up, nothing more.
    EXPECT_FALSE(UI_WeekCard::ClaimToday());
    // The pop-up is opened by hand after the day's claim. Its button must respect the same daily
    // limit, so the coins stay where they were.
    auto* daily = Open<UI_WeekCardDaily>(
        UIConfig::UI_WeekCardDaily, std::make_shared<PanelData_WCDaily>(UI_WeekCard::sRewardPairs));
    ASSERT_TRUE(daily);
    Tap(daily->gameObject(), "Panel/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 2000);
    EXPECT_TRUE(data().userItemInfo.dailyPopedWeekCardDailyReward);
}

// A player with a past purchase gets 1000 coins and two of prop 3003. The dialog can be opened
// again after the claim, but its button then adds nothing.
TEST_F(Shop, ReturnGiftDependsOnPastPurchasesAndIsClaimedOnce) {
    data().user_iap_count = 1;
    const int coins = items->GetCoin();
    auto* gift = Open<UI_ReturnGift>(UIConfig::UI_ReturnGift);
    ASSERT_TRUE(gift);
    Tap(gift->gameObject(), "Panel/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 1000);
    EXPECT_EQ(items->GetPropCount(3003), 2);
    Frames(2);
    gift = Open<UI_ReturnGift>(UIConfig::UI_ReturnGift);
    ASSERT_TRUE(gift);
    Tap(gift->gameObject(), "Panel/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 1000);
    // The argument says whether the player has bought before; without a purchase the coins are
    // halved to 500.
    EXPECT_EQ(UI_ReturnGift::Rewards(false)[0].rewardCount, 500);
    EXPECT_EQ(UI_ReturnGift::Rewards(false)[4].rewardCount, 1);
}

// The version-subscription gift follows the platform's answers: a decline
// explains where to turn reminders on, an accept grants once and closes, and
// a closed panel hears no more answers.
TEST_F(Shop, VersionSubscribeGrantsOnceOnTheAcceptAndExplainsADecline) {
    // The test raises the platform's answers through the event manager, so no real subscription
    // prompt is involved.
    EventMgr* events = EventMgr::Instance();
    auto* gift = Open<UI_VersionSubscribe>(UIConfig::UI_VersionSubscribe);
    ASSERT_TRUE(gift);
    eng::GameObject* root = gift->gameObject();
    EXPECT_FALSE(root->Find("Panel/Tip")->activeSelf());
    EXPECT_TRUE(root->Find("Panel/Content/Unfinished")->activeSelf());
    EXPECT_FALSE(root->Find("Panel/Content/Finished")->activeSelf());
    Frames(40);  // it listens once the opening animation has ended

    events->ExecuteSubcribeDonotAgreeEvent();
    EXPECT_TRUE(root->Find("Panel/Tip")->activeSelf());
    // A decline swaps the content for the tip inside the same panel.
    EXPECT_FALSE(root->Find("Panel/Content")->activeSelf());
    EXPECT_EQ(root->Find("Panel/Tip/Text")->GetComponent<eng::Text>()->text(),
              UI_VersionSubscribe::kDeclinedTip);

    const int coins = items->GetCoin();
    // The declined panel is still listening, so a later accept counts and grants the 1000 coins.
    events->ExecuteSubcribeAgreeEvent();
    EXPECT_EQ(items->GetCoin(), coins + 1000);
    EXPECT_TRUE(data().userItemInfo.hasClaimedVersionSubscribeReward);
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_VersionSubscribe>(UIConfig::UI_VersionSubscribe));
    // By now the panel has closed and the reward is marked as claimed, so a repeated accept must
    // leave the coins alone.
    events->ExecuteSubcribeAgreeEvent();
    EXPECT_EQ(items->GetCoin(), coins + 1000);

    // Opened again after the claim: the finished face, and no second grant.
    gift = Open<UI_VersionSubscribe>(UIConfig::UI_VersionSubscribe);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->gameObject()->Find("Panel/Content/Finished")->activeSelf());
    EXPECT_FALSE(gift->gameObject()->Find("Panel/Content/Unfinished")->activeSelf());
    Frames(40);
    Tap(gift->gameObject(), "Panel/Btn_Close");
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_VersionSubscribe>(UIConfig::UI_VersionSubscribe));
    gift = Open<UI_VersionSubscribe>(UIConfig::UI_VersionSubscribe);
    ASSERT_TRUE(gift);
    // Goes straight to the panel's handler, with no event and hence no wait for the opening
    // animation. The stored claim has to stop the grant here.
    gift->Btn_TestClaimed();
    EXPECT_EQ(items->GetCoin(), coins + 1000);
}

// The five rewards are split as two icons above three.
TEST_F(Shop, FirstChargeShowsFiveIconsInTwoRows) {
    auto* offer = Open<UI_FirstCharge>(UIConfig::UI_FirstCharge);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gameObject()->Find("Panel/Row0")->transform()->childCount(), 2u);
    EXPECT_EQ(offer->gameObject()->Find("Panel/Row1")->transform()->childCount(), 3u);
    // Its own purchase closes it.
    EventMgr::Instance()->ExecuteOnIAPBuySuccess(2002);
    Frames(2);
    // Product 2002 belongs to another offer. The two frames give a wrong close time to happen
    // before the check.
    EXPECT_TRUE(ui->GetPanel<UI_FirstCharge>(UIConfig::UI_FirstCharge));
    // Product 7001 is this offer's own, and its success event closes the panel.
    EventMgr::Instance()->ExecuteOnIAPBuySuccess(7001);
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_FirstCharge>(UIConfig::UI_FirstCharge));
}

}  // namespace

namespace {

// Every screen of the shop, energy, week card and offers draws from its
// layout (the pictures land in /tmp/lumoro_shop_*.png for a look).
TEST_F(Shop, EveryScreenOpensAndDraws) {
    // Puts the player in a state with something to show: level 60, a running week card, two
    // ad-free cards and energy one below the cap.
    DataMgr::SetLevel(60);
    items->IncreaseWeekCardTime();
    items->AddIgnoreVideoCard(2);
    power->UsePower();
    struct Case {
        const char* name;
        // A pointer to the shared panel key, so the table does not copy the configs.
        const PanelConfig* config;
        // A factory and not a finished object: each panel's data is made just before that panel
        // opens.
        std::function<PanelDataPtr()> data;
    };
    auto payData = [] {
        auto d = std::make_shared<PanelData_PaySheet>();
        d->productName = "周卡";
        d->price = "18";
        return PanelDataPtr(d);
    };
    auto goods = [] {
        return PanelDataPtr(std::make_shared<PanelData_SendGoods>(
            ConfigMgr::Instance()->GetIAPItem(2003)->rewardList, "购买成功"));
    };
    auto daily = [] {
        return PanelDataPtr(std::make_shared<PanelData_WCDaily>(UI_WeekCard::sRewardPairs));
    };
    auto none = [] { return PanelDataPtr(); };
    const Case cases[] = {
        {"pay_sheet", &UIConfig::UI_PaySheet, payData},
        {"goods", &UIConfig::UI_SendGoodResultDialog, goods},
        {"shop_dialog", &UIConfig::UI_ShopDialog, none},
        {"power", &UIConfig::UI_PowerDialog, none},
        {"ignore_video_card", &UIConfig::UI_IgnoreVideoCard, none},
        {"ignore_video_help", &UIConfig::UI_IgnoreVideoHelp, none},
        {"power_limit_help", &UIConfig::UI_PowerLimitHelp, none},
        {"week_card", &UIConfig::UI_WeekCard, none},
        {"week_card_daily", &UIConfig::UI_WeekCardDaily, daily},
        {"week_card_expires", &UIConfig::UI_WeekCardExpires, none},
        {"xinyun", &UIConfig::UI_XinYunLiBaoDialog, none},
        {"zhizun", &UIConfig::UI_ZhiZunLiBaoDialog, none},
        {"first_charge", &UIConfig::UI_FirstCharge, none},
        {"return_gift", &UIConfig::UI_ReturnGift, none},
        {"version_subscribe", &UIConfig::UI_VersionSubscribe, none},
        {"video", &UIConfig::UI_VideoPlayer, none},
    };
    for (const Case& c : cases) {
        // Asking for the base type accepts whichever panel the key opens, so null here means that
        // none was shown.
        UIPanel* panel = Open<UIPanel>(*c.config, c.data());
        ASSERT_TRUE(panel) << c.name;
        Frames(40);  // the opening animation
        EXPECT_TRUE(Shot(std::string("shop_") + c.name)) << c.name;
        // A shot draws every canvas, so a panel left open could show up in the next picture.
        ui->ClosePanel(panel);
        Frames(2);
    }
    // A screen that opens and draws but logs an error on the way fails the test as well.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    // The shop is taller than the display, so a second picture is taken with the list scrolled to
    // its end, which is the normalized position 0.
    if (auto* shop = Open<UI_ShopDialog>(UIConfig::UI_ShopDialog)) {
        shop->gameObject()
            ->Find("Panel/Content/ShopContent")
            ->GetComponent<eng::ScrollRect>()
            ->SetVerticalNormalizedPosition(0);
        Frames(40);
        EXPECT_TRUE(Shot("shop_dialog_bottom"));
    }
}

}  // namespace
