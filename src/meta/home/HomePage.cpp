/*
 * Fills the home page on arrival, runs its chain of pop-up dialogs and routes its button presses.
 * Init sets the buttons and red points, then starts AsyncCheckPopDialog, which walks the steps in
 * the order HomePopChain gives. For a step it takes a new PopSnapshot, lets HomePopChain decide
 * and awaits AsyncRunPopStep, so one dialog has closed before the next step is judged. The steps
 * share _raceState, _lastShowDialog and the flags in the player's data, so their order matters.
 * Red points are worked out from the managers' state, some of them again through the events
 * subscribed in OnEnable.
 */
#include "meta/home/HomePage.h"

#include <stdexcept>
#include <string>

#include "assets/AssetRefMgrString.h"
#include "assets/ManualCache.h"
#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "config/LevelMapping.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/MyUtils.h"
#include "core/ObjCache.h"
#include "core/PrepareInfo.h"
#include "data/BadgeMgr.h"
#include "data/DataMgr.h"
#include "data/EmailMgr.h"
#include "data/EndlessMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "data/TempLocalData.h"
#include "data/UserItemMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/UI_BtnPlay.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/racing/RacingScreens.h"
#include "meta/rank/RankScreens.h"
#include "meta/share/ShareRules.h"
#include "meta/weekcard/PanelData_WCDaily.h"
#include "meta/weekcard/UI_WeekCard.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/PanelData_SendGoods.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// The level limit is tested first, so a player past kLastLevel gets ComingSoon even when the
// prepare dialog is open to them. kLastLevel itself is still playable.
HomePage::PlayRoute HomePage::PlayRouteFor(int level, bool prepareOpen) {
    if (level > kLastLevel) return PlayRoute::ComingSoon;
    return prepareOpen ? PlayRoute::Prepare : PlayRoute::Enter;
}

// Shared by the buttons that do nothing but open a panel. It plays the click itself, so a handler
// that calls it must not play one too.
void HomePage::Open(const PanelConfig& panel) {
    SoundMgr::Click();
    UIMgr::Instance()->OpenOrTip(panel);
}

void HomePage::Init(UI_HomePanel* homePanel) {
    int level = DataMgr::GetLevel();
    From from = homePanel->GetFrom();
    MyUtils::SetActive(_objSavingPotRedPoint, false);
    UpdateBg(UserItemMgr::Instance() ? UserItemMgr::Instance()->GetBgIndex() : 0);
    EndlessMgr* endless = EndlessMgr::Instance();
    SavingPotMgr* pot = SavingPotMgr::Instance();
    // Both checks run before activityEnable is read below, so the two buttons show the state the
    // checks leave behind.
    if (endless) endless->Check();
    if (pot) pot->Check();
    MyUtils::SetActive(_objSavingPot, pot && pot->activityEnable());
    MyUtils::SetActive(_objEndless, endless && endless->activityEnable());
    CheckEndlessRedPoint();
    MyUtils::SetActive(_objTest, false);
    MyUtils::SetActive(_objRacing, RacingMgr::Instance() && RacingMgr::Instance()->IsOpen());
    // Off for now: CheckRacing turns it on later, within the pop-up chain, if the race turns out
    // to be Reset.
    MyUtils::SetActive(_objRacingRedPoint, false);
    MyUtils::SetActive(_objDailyReward, level >= DontDestroy::onlineConfig().dailyRewardStartLevel);

    _uiHomePanel = homePanel;
    // Paired with DisableDontTouch at the end of AsyncCheckPopDialog. A path added to the chain
    // must still reach that call, or the panel stays in this state.
    homePanel->EnableDontTouch();

    MyLog::Info(eng::StrFormat("level:{0}", level));
    InitBtnPlay(level);
    if (MyPlatformUtils::IsEditor()) MyUtils::SetActive(_objTest, true);

    CheckBadgeFlyAnim(homePanel);
    // The arrival is captured by value because the local variable is gone by the time the next
    // frame runs this.
    MyBehaviourExt::DelayOneFrameRun(this, [this, from] { CheckSavingPotAnim(from); });
    CheckWeekCardDailyEmail(from);
    StartRoutine(AsyncCheckPopDialog(from));

    // Exam mode hides both gift buttons whatever the level. Without a DontDestroy instance the
    // mode counts as off and the level alone decides.
    bool exam = DontDestroy::Instance() && DontDestroy::Instance()->IsIOSExamMode();
    MyUtils::SetActive(_objXinYunLiBao, !exam && ShowsXinYunLiBao(level));
    MyUtils::SetActive(_objZhiZunLiBao, !exam && ShowsZhiZunLiBao(level));

    UpdateFirstChargeVisible();
    CheckWeekCardRedPoint();
    if (from == From::Boot && EmailMgr::Instance()) EmailMgr::Instance()->InitEmailList();
    CheckSavingPotRedPoint();
    CheckDailyRewardRedPoint();
}

namespace {
// How long an arrival waits for last week's award to be answered.
constexpr double kRankAwardWaitSeconds = 3;
}  // namespace

// Walks the steps one at a time. The first wait lets Init finish before a step is looked at.
// Racing and RankAward have work to do before their check, and it runs whether or not their dialog
// then opens; a step that is turned down adds no further wait.
eng::Routine HomePage::AsyncCheckPopDialog(From from) {
    co_await eng::WaitNextFrame();
    _lastShowDialog = false;
    for (PopStep step : HomePopChain::Order()) {
        // Must come before this step's snapshot, which reads the _raceState set here.
        if (step == PopStep::Racing) CheckRacing(from);
        if (step == PopStep::RankAward) {
            // The award is asked for as the game data gets ready: an arrival
            // right after the boot gives its reply a moment, not the whole wait.
            const double until = eng::Time::unscaledTime() + kRankAwardWaitSeconds;
            // Ends on whichever comes first, the reply or the deadline: a wait begun at 10.0 s
            // gives up at 13.0 s. With no request running the condition is false at once. Unscaled
            // time keeps the limit in real seconds even if the game's time scale changes.
            auto asking = [until] {
                return DontDestroy::sRankAwardAsking && eng::Time::unscaledTime() < until;
            };
            co_await eng::WaitWhile(asking);
        }
        // Each check reads the save as the dialogs before it left it.
        if (!HomePopChain::Opens(step, PopSnapshot(from), _lastShowDialog, PopAvailable)) continue;
        MyLog::Info(eng::StrFormat("===>home pop-up: {0}", HomePopChain::Name(step)));
        co_await AsyncRunPopStep(step);
    }
    MyLog::Info(eng::StrFormat("===>home pop-up chain done, shown:{0}", _lastShowDialog));
    if (_uiHomePanel) _uiHomePanel->DisableDontTouch();
}

void HomePage::CheckRacing(From from) {
    // Reset before the early return, so a closed race cannot leave an earlier UnderWay behind for
    // PopSnapshot to read.
    _raceState = NewRaceState::Unknow;
    RacingMgr* racing = RacingMgr::Instance();
    if (!racing || !racing->IsOpen()) return;
    _raceState = racing->Check(from);
    MyLog::Info(eng::StrFormat("===>_raceState:{0}", static_cast<int>(_raceState)));
    CheckRacingAnim(from, _raceState);
    if (_raceState == NewRaceState::Reset) MyUtils::SetActive(_objRacingRedPoint, true);
}

// Gathers what the pop-up rules look at into one plain value, so HomePopChain need not touch the
// managers. A manager without an instance leaves its fields at the defaults of PopChainState. It
// has to be taken anew for a step, since a dialog shown before may have changed the flags and
// counts.
PopChainState HomePage::PopSnapshot(From from) const {
    PopChainState s;
    s.from = from;
    s.nowMs = MyTimeUtils::Now();
    s.level = DataMgr::GetLevel();
    s.lastLaunchMs = PlayerInfo::Get().cachedLastLaunchTime;
    if (BadgeMgr* badge = BadgeMgr::Instance()) s.willAccordCoin = badge->willAccordCoin();
    s.weekCardOpen = App::IsWeekCardOpen();
    s.firstChargeOpen = App::IsFirstChargeOpen();
    s.hasPopedFirstCharge = hasPopedFirstChanged;
    s.popFirstChargeCount = TempLocalData::PopFirstChargeCount();
    if (UserItemMgr* items = UserItemMgr::Instance()) {
        const UserItemInfo& i = items->info();
        s.weekCardCDS = items->GetWeekCardRestTime();
        s.hasClaimedReturnGift = i.hasClaimedReturnGift;
        s.dailyPopedWeekCardDailyReward = i.dailyPopedWeekCardDailyReward;
        s.wcClaimedTimeMs = i.wcClaimedTimeMs;
        s.dailyPopedWeekCard = i.dailyPopedWeekCard;
        s.dailyPopedWeekCardExpired = i.dailyPopedWeekCardExpired;
        s.firstCharged = i.firstCharged;
        s.dailyPopedDailyReward = i.dailyPopedDailyReward;
        s.dailyRewardClaimedCount = i.dailyRewardClaimedCount;
        s.claimedFreeCoinInShopCount = i.claimedFreeCoinInShopCount;
        s.hasTipedForShopFreeCoin = i.hasTipedForShopFreeCoin;
    }
    if (RacingMgr* racing = RacingMgr::Instance()) {
        const RaceInfo& race = RacingMgr::raceInfo();
        s.racingOpen = racing->IsOpen();
        // Comes from the page's own _raceState, not from the manager, so it is only as fresh as
        // the last Check made by CheckRacing or Btn_Racing.
        s.raceUnderWay = _raceState == NewRaceState::UnderWay;
        s.raceNewState = race.newState;
        s.raceFirstTiped = race.firstTiped;
        s.raceLastJoinMs = race.lastJoinTimeMs;
    }
    if (EndlessMgr* endless = EndlessMgr::Instance()) {
        s.endlessEnable = endless->activityEnable();
        s.endlessPoped = endless->endlessInfo().poped;
    }
    if (SavingPotMgr* pot = SavingPotMgr::Instance()) {
        s.potEnable = pot->activityEnable();
        s.potPoped = pot->savingPotInfo().poped;
    }
    if (DataMgr::Instance()) {
        s.iapCount = DataMgr::GameData().user_iap_count;
        s.registMs = DataMgr::GameData().registTimeMs;
    }
    s.iosExam = DontDestroy::Instance() && DontDestroy::Instance()->IsIOSExamMode();
    // An award record alone is not enough: it counts as pending only while its value is 1.
    s.rankAwardPending = DontDestroy::sWeekRankAwardVO && DontDestroy::sWeekRankAwardVO->value == 1;
    return s;
}

namespace {
// The one place that ties a step to its panel; both PopAvailable and AsyncRunPopStep read it.
// FreeCoinInShop has no panel because it shows a tip on the home panel instead. A new step without
// a case here ends at the last return and counts as not available.
const PanelConfig* PopPanel(PopStep step) {
    switch (step) {
        case PopStep::Badge:
            return &UIConfig::UI_Badge;
        case PopStep::ReturnGift:
            return &UIConfig::UI_ReturnGift;
        case PopStep::BadgeExtra:
            return &UIConfig::UI_BadgeExtraDialog;
        case PopStep::WeekCardDaily:
            return &UIConfig::UI_WeekCardDaily;
        case PopStep::Racing:
            return &UIConfig::UI_RacingUnderWay;
        case PopStep::RankAward:
            return &UIConfig::UI_SendGoodResultDialog;
        case PopStep::FirstCharge:
            return &UIConfig::UI_FirstCharge;
        case PopStep::Endless:
            return &UIConfig::UI_EndlessTreasure;
        case PopStep::WeekCardExpires:
            return &UIConfig::UI_WeekCardExpires;
        case PopStep::WeekCard:
            return &UIConfig::UI_WeekCard;
        case PopStep::SavingPot:
            return &UIConfig::UI_SavingPot;
        case PopStep::DailyReward:
            return &UIConfig::UI_DailyReward;
        case PopStep::RacingFirst:
            return &UIConfig::UI_RacingReset;
        case PopStep::FreeCoinInShop:
            return nullptr;
    }
    return nullptr;
}

void SaveNow() {
    if (DataMgr* data = DataMgr::Instance()) data->Save();
}
}  // namespace

// Handed to HomePopChain::Opens as its test for whether a step can be shown at all. FreeCoinInShop
// needs no layout and passes first; the null from PopPanel would otherwise turn it down.
bool HomePage::PopAvailable(PopStep step) {
    if (step == PopStep::FreeCoinInShop) return true;
    const PanelConfig* panel = PopPanel(step);
    return panel && UIMgr::HasLayout(*panel);
}

// Opens a panel and returns only after it has closed. The callback completes a pooled item with
// true or false, which turns the callback into something to await. The config is held by reference
// across the waits, so it must outlive them, as the UIConfig entries passed here do.
eng::Routine HomePage::AsyncOpenAndWaitClose(const PanelConfig& panel, PanelDataPtr data) {
    auto opened = ObjCache::GetAAItem();
    UIMgr::Instance()->AsyncOpenPanel(panel, std::move(data),
                                      [opened](UIPanel* p) { opened->Complete(p != nullptr); });
    co_await *opened;
    // The result has to be read before the item goes back to the pool, where it may be reused.
    const bool ok = opened->As<bool>() && *opened->As<bool>();
    ObjCache::Put(opened);
    // A panel that failed to open leaves _lastShowDialog as it was and ends the wait at once, so
    // the chain goes on instead of hanging.
    if (!ok) co_return;
    _lastShowDialog = true;
    const PanelConfig* key = &panel;
    // Looks the panel up again by its config rather than keeping a pointer to it, which could
    // dangle after the close. The wait also ends if UIMgr itself is gone.
    co_await eng::WaitWhile([key] {
        return UIMgr::Instance() && UIMgr::Instance()->GetPanel<UIPanel>(*key) != nullptr;
    });
}

// Runs one accepted step in four stages: a pause for some steps, the data and flags needed before
// opening, the dialog until it closes, and the flags set afterwards. The two later switches differ
// in timing: a flag in the first is set even if the game stops while the dialog is open, a flag in
// the second is not.
eng::Routine HomePage::AsyncRunPopStep(PopStep step) {
    UserItemMgr* items = UserItemMgr::Instance();
    switch (step) {
        case PopStep::Badge:
        case PopStep::Endless:
        case PopStep::WeekCard:
        case PopStep::WeekCardExpires:
        case PopStep::SavingPot:
        case PopStep::DailyReward:
        case PopStep::RacingFirst:
        case PopStep::FreeCoinInShop:
            co_await eng::WaitSeconds(1);
            break;
        case PopStep::Racing:
            // A race whose newState is 1 waits two seconds; other values wait one.
            co_await eng::WaitSeconds(RacingMgr::raceInfo().newState == 1 ? 2 : 1);
            break;
        default:
            break;
    }
    // Flags the dialog sets before it opens; the extra box is saved with
    // its payout so a crash cannot pay twice.
    PanelDataPtr data;
    switch (step) {
        case PopStep::BadgeExtra: {
            BadgeMgr* badge = BadgeMgr::Instance();
            // The payout happens here, before the dialog, which receives the amount only to show
            // it. Without a BadgeMgr the amount is 0.
            const int coins = badge ? badge->PayOutWillAccordCoin() : 0;
            SaveNow();
            data = std::make_shared<PanelDataWithAAItem<int>>(nullptr, coins);
            break;
        }
        case PopStep::WeekCardDaily:
            if (items) items->info().dailyPopedWeekCardDailyReward = true;
            data = std::make_shared<PanelData_WCDaily>(UI_WeekCard::sRewardPairs);
            break;
        case PopStep::Racing:
            data = std::make_shared<PanelData<int>>(RacingMgr::raceInfo().newState);
            break;
        case PopStep::RankAward: {
            // Granted, cleared and saved before the dialog shows: a crash cannot pay twice.
            auto rewards = RankScreens::PayWeekRankAward();
            // Nothing was granted, so the step ends with no dialog and _lastShowDialog unchanged;
            // the chain continues with the next step.
            if (rewards.empty()) co_return;
            data =
                std::make_shared<PanelData_SendGoods>(std::move(rewards), RankScreens::kAwardTitle);
            break;
        }
        case PopStep::SavingPot:
            if (SavingPotMgr* pot = SavingPotMgr::Instance()) pot->savingPotInfo().poped = true;
            break;
        case PopStep::DailyReward:
            if (items) items->info().dailyPopedDailyReward = true;
            break;
        // This step ends here: the tip is drawn by the home panel, so there is no close to wait
        // for and _lastShowDialog is not touched.
        case PopStep::FreeCoinInShop:
            if (items) items->info().hasTipedForShopFreeCoin = true;
            if (_uiHomePanel) _uiHomePanel->ShowFreeCoinInShopTip();
            co_return;
        default:
            break;
    }
    // Returns after the player has closed the dialog, or at once if it could not open. The switch
    // below runs in both cases.
    if (const PanelConfig* panel = PopPanel(step)) co_await AsyncOpenAndWaitClose(*panel, data);
    switch (step) {
        case PopStep::FirstCharge:
            // Both values go back into the next PopSnapshot: the flag as hasPopedFirstCharge and
            // the count as popFirstChargeCount. A count of 2 becomes 3 here.
            hasPopedFirstChanged = true;
            TempLocalData::SetPopFirstChargeCount(TempLocalData::PopFirstChargeCount() + 1);
            break;
        case PopStep::Endless:
            if (EndlessMgr* endless = EndlessMgr::Instance()) endless->endlessInfo().poped = true;
            break;
        case PopStep::WeekCard:
            if (items) items->info().dailyPopedWeekCard = true;
            break;
        case PopStep::WeekCardExpires:
            if (items) items->info().dailyPopedWeekCardExpired = true;
            break;
        case PopStep::RacingFirst:
            RacingMgr::raceInfo().firstTiped = true;
            break;
        default:
            break;
    }
    if (!HomePopChain::AlwaysRuns(step)) co_await eng::WaitNextFrame();
}

// Works out which whole days of a week card went unclaimed, from the first to the last inclusive,
// or nothing if there are none. Say a running card began on day 3, was last claimed on day 4 and
// today is day 7: the first day is 5, the last is 6 and days is 2. Had the claim been on day 6,
// first would be 7 and last 6, so days is 0 and nothing is returned.
std::optional<HomePage::WeekCardReplenish> HomePage::WeekCardReplenishFor(bool cardRunning,
                                                                          int64_t endMs,
                                                                          int64_t claimedMs,
                                                                          int64_t nowMs) {
    constexpr int64_t kDay = MyTimeUtils::kDayMs;
    const int64_t today = eng::LocalDayStartMs(nowMs);
    // Today's claim ends the matter for a running card. A card that is not running skips this test
    // and is judged by its end time instead.
    if (cardRunning && eng::LocalDayStartMs(claimedMs) == today) return std::nullopt;
    // An end time below 1 means no card has an end on record, so there is no week to count back
    // from.
    if (!cardRunning && endMs < 1) return std::nullopt;
    const int64_t startMs = endMs - MyTimeUtils::kWeekMs;
    WeekCardReplenish r;
    // A claim older than this card's start belongs to an earlier time, so counting begins on the
    // start day. Otherwise it begins the day after the last claim.
    r.firstDayMs = claimedMs < startMs ? eng::LocalDayStartMs(startMs)
                                       : eng::LocalDayStartMs(claimedMs) + kDay;
    // While the card runs, today is left out because the player can still claim it in the usual
    // way. After it has ended, its end day is the last one counted.
    r.lastDayMs = cardRunning ? today - kDay : eng::LocalDayStartMs(endMs);
    // The plus one counts both ends: the same first and last day gives 1.
    r.days = static_cast<int>((r.lastDayMs - r.firstDayMs) / kDay) + 1;
    if (r.days < 1) return std::nullopt;
    return r;
}

// Done on the boot arrival alone, so returning from a level does not work out the missed days
// again. Both the item data and the mail manager must exist, since one supplies the last claim and
// the other sends the result.
void HomePage::CheckWeekCardDailyEmail(From from) {
    UserItemMgr* items = UserItemMgr::Instance();
    EmailMgr* mail = EmailMgr::Instance();
    if (from != From::Boot || !items || !mail) return;
    auto replenish =
        WeekCardReplenishFor(items->IsWeekCardValid(), PlayerInfo::Get().cachedLastWCEndTime,
                             items->info().wcClaimedTimeMs, MyTimeUtils::Now());
    if (!replenish) return;
    MyLog::Info(eng::StrFormat("准备发送 周卡补领 replenishDay:{0}", replenish->days));
    // The mail moves the last claim once the days are sent or granted.
    mail->SendEmailForWCReplenish(replenish->days, MyTimeUtils::FromMs(replenish->firstDayMs),
                                  MyTimeUtils::FromMs(replenish->lastDayMs));
}

// The button shows the player's own level number, while the difficulty is read from the level that
// number maps to. The two can differ, so the mapping must come before the config lookup. Without
// the button or the config nothing is changed.
void HomePage::InitBtnPlay(int level) {
    if (!_uiBtnPlay || !ConfigMgr::Instance()) return;
    int realLevel = LevelMapping::TransformToRealLevel(level, 300);
    _uiBtnPlay->Init(level, ConfigMgr::Instance()->GetLevelDataItem(realLevel).difficult);
}

// Prepares the play button and the background without a coroutine, so whatever can be found is in
// place on return. It looks only in the catalog, and if no sprite turns up the image keeps what it
// had. Init later goes through UpdateBg and sets the background again.
void HomePage::BuildAhead() {
    InitBtnPlay(DataMgr::GetLevel());
    ManualCache* manual = ManualCache::Instance();
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    if (!manual || !catalog || !_rImgBg) return;
    const int index = UserItemMgr::Instance() ? UserItemMgr::Instance()->GetBgIndex() : 0;
    try {
        // Index 0 asks for the name "bg_0"; a name the cache does not know arrives as the
        // out_of_range caught below.
        const std::string key = manual->GetResKey(eng::StrFormat("bg_{0}", index));
        if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(catalog->Find(key)))
            _rImgBg->SetSprite(std::move(sprite));
    } catch (const std::out_of_range&) {
        // No such background in this build: the page shows none either.
    }
}

void HomePage::UpdateBg(int bgIndex) {
    StartRoutine(AsyncLoadHomeBg(bgIndex));
}

// Awaits the background only if it is not loaded yet; an item that is already isOk is used
// straight away. Unlike BuildAhead, it sets the image even when the result is no sprite, which
// clears the old picture.
eng::Routine HomePage::AsyncLoadHomeBg(int bgIndex) {
    ManualCache* manual = ManualCache::Instance();
    if (!manual || !AssetRefMgrString::Instance()) co_return;
    AAItemPtr item = manual->GetHomeBgAAItem(bgIndex);
    if (item->isOk)
        MyLog::Info("===>同步加载了 bg");
    else
        co_await *item;
    eng::SpritePtr sprite;
    // The pointer form of any_cast gives null for a different type instead of throwing, so an
    // empty or unexpected result leaves sprite null.
    if (const auto* asset = std::any_cast<eng::AssetPtr>(&item->res))
        sprite = std::dynamic_pointer_cast<eng::Sprite>(*asset);
    if (_rImgBg) _rImgBg->SetSprite(sprite);
    // Given back last, because asset points into the item's own result. The sprite is a shared
    // pointer of its own and does not depend on the item any more.
    ObjCache::Put(item);
}

// The button shows until the first charge is made. Its red point is set only while the button is
// visible, and stays on until hasFirstChargeOpened becomes true.
void HomePage::UpdateFirstChargeVisible() {
    UserItemMgr* items = UserItemMgr::Instance();
    if (!App::IsFirstChargeOpen() || !items) {
        MyUtils::SetActive(_objFirstCharge, false);
        return;
    }
    bool show = !items->info().firstCharged;
    MyUtils::SetActive(_objFirstCharge, show);
    if (show) MyUtils::SetActive(_objFirstChargeRedPoint, !hasFirstChargeOpened);
}

void HomePage::CheckWeekCardRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    if (!App::IsWeekCardOpen() || !items) {
        MyUtils::SetActive(_objWeekCard, false);
        return;
    }
    MyUtils::SetActive(_objWeekCard, true);
    // With a valid card the point means that today's reward is still unclaimed. Without one it
    // only draws attention to the offer, until hasWeekCardOpened is set.
    bool red = items->IsWeekCardValid() ? !MyTimeUtils::IsToday(items->info().wcClaimedTimeMs)
                                        : !hasWeekCardOpened;
    MyUtils::SetActive(_objWeekCardRedPoint, red);
}

void HomePage::CheckDailyRewardRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    // On at a count of 0; the first claim, which makes it 1, turns it off. Missing item data also
    // means off.
    MyUtils::SetActive(_objDailyRewardRedPoint,
                       items && items->info().dailyRewardClaimedCount <= 0);
}

void HomePage::CheckSavingPotRedPoint() {
    SavingPotMgr* pot = SavingPotMgr::Instance();
    MyUtils::SetActive(_objSavingPotRedPoint, pot && pot->HasRedPoint());
}

// Run from Init and again whenever OnEndlessRedPointEvent fires, so it reads the manager afresh
// and keeps nothing of its own.
void HomePage::CheckEndlessRedPoint() {
    EndlessMgr* endless = EndlessMgr::Instance();
    MyUtils::SetActive(_objEndlessRedPoint, endless && endless->HasClaimable());
}

// Refreshed only when the share dialog closes; until then the layout's state holds.
void HomePage::CheckDailyShareRedPoint() {
    // Returns without touching the point, whereas the other checks switch theirs off when their
    // manager is missing.
    if (!DataMgr::Instance()) return;
    const UserItemInfo& info = DataMgr::GameData().userItemInfo;
    MyUtils::SetActive(
        _objDailyShareRedPoint,
        ShareRules::DailyRedPoint(info.dailyEspecialShareClaimed, info.dailyEspecialShare));
}

void HomePage::HideRacingRedPoint() {
    MyUtils::SetActive(_objRacingRedPoint, false);
}

// The level and the prepare setting are read at the press, not taken from Init, so the route fits
// the current state.
void HomePage::Btn_Play() {
    SoundMgr::Click();
    switch (PlayRouteFor(DataMgr::GetLevel(), App::IsPrepareOpen())) {
        case PlayRoute::ComingSoon:
            UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ComingSoon, nullptr);
            break;
        case PlayRoute::Prepare:
            UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PrepareDialog, nullptr);
            break;
        case PlayRoute::Enter:
            // This route skips the prepare dialog, so the game starts with a default PrepareInfo.
            App::EnterGame(PrepareInfo{}, nullptr);
            break;
    }
}

void HomePage::Btn_Racing() {
    SoundMgr::Click();
    RacingMgr* racing = RacingMgr::Instance();
    if (!racing || !_uiHomePanel) return;
    // Checked again at the press, since the race may have moved on since the arrival. The answer
    // replaces _raceState, which a snapshot taken later will read as well.
    _raceState = racing->Check(_uiHomePanel->GetFrom());
    RacingScreens::OpenFor(_raceState);
}
// This handler and the ones down to Btn_Subscribe only name their panel; the click sound and the
// opening are left to Open.
void HomePage::Btn_SavingPot() {
    Open(UIConfig::UI_SavingPot);
}
void HomePage::Btn_DailyReward() {
    Open(UIConfig::UI_DailyReward);
}
void HomePage::Btn_FirstCharge() {
    Open(UIConfig::UI_FirstCharge);
}
void HomePage::Btn_WeekCard() {
    Open(UIConfig::UI_WeekCard);
}
void HomePage::Btn_XinYunLiBao() {
    Open(UIConfig::UI_XinYunLiBaoDialog);
}
void HomePage::Btn_ZhiZunLiBao() {
    Open(UIConfig::UI_ZhiZunLiBaoDialog);
}
void HomePage::Btn_Endless() {
    Open(UIConfig::UI_EndlessTreasure);
}
void HomePage::Btn_Rank() {
    Open(UIConfig::UI_RankDialog);
}
void HomePage::Btn_Share() {
    Open(UIConfig::UI_ShareDialog);
}
void HomePage::Btn_YXQ() {
    Open(UIConfig::UI_YXQDialog);
}
void HomePage::Btn_AddToMyApp() {
    Open(UIConfig::UI_AddToMyApp);
}
void HomePage::Btn_AddToDesktop() {
    Open(UIConfig::UI_AddToDesktop);
}
void HomePage::Btn_Subscribe() {
    Open(UIConfig::UI_Subscribe);
}

void HomePage::Btn_KeFu() {
    // Open is not used here, so the click has to be played by hand.
    SoundMgr::Click();
    ContactService();
}

void HomePage::ContactService() {
    // No customer-service channel on this platform: the player hears so.
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(kNoKeFu);
}

// The callbacks capture this, so each token must be kept for OnDisable to remove. A manager that
// does not exist yet is skipped, and its event is not heard until the page is enabled again.
void HomePage::OnEnable() {
    if (UserItemMgr* items = UserItemMgr::Instance())
        _bgToken = items->OnBgChangedEvent.Add([this](int bg) { UpdateBg(bg); });
    if (EndlessMgr* endless = EndlessMgr::Instance())
        _endlessToken = endless->OnEndlessRedPointEvent.Add([this] { CheckEndlessRedPoint(); });
    if (EventMgr* events = EventMgr::Instance())
        _shareToken = events->OnDailyEspecialShareEvent.Add([this] { CheckDailyShareRedPoint(); });
}

// Mirrors OnEnable, using each token on the event that issued it. The instances are tested again
// because a manager may have gone away in the meantime. An event added above needs its removal
// here, or it could call into a destroyed page.
void HomePage::OnDisable() {
    if (UserItemMgr* items = UserItemMgr::Instance()) items->OnBgChangedEvent.Remove(_bgToken);
    if (EndlessMgr* endless = EndlessMgr::Instance())
        endless->OnEndlessRedPointEvent.Remove(_endlessToken);
    if (EventMgr* events = EventMgr::Instance())
        events->OnDailyEspecialShareEvent.Remove(_shareToken);
}

// The strings repeat the member names by hand, so a member renamed in C++ keeps its old key here
// until the string is changed too.
void HomePage::Describe(eng::ComponentFields& f) {
    f.Add("_pfBoxEffect", &HomePage::_pfBoxEffect);
    f.Add("_rImgBg", &HomePage::_rImgBg);
    f.Add("_uiBtnPlay", &HomePage::_uiBtnPlay);
    f.Add("_objTest", &HomePage::_objTest);
    f.Add("m_inputLevel", &HomePage::m_inputLevel);
    f.Add("_rtBadgeTag", &HomePage::_rtBadgeTag);
    f.Add("_objXinYunLiBao", &HomePage::_objXinYunLiBao);
    f.Add("_objZhiZunLiBao", &HomePage::_objZhiZunLiBao);
    f.Add("_objEndless", &HomePage::_objEndless);
    f.Add("_objFirstCharge", &HomePage::_objFirstCharge);
    f.Add("_objWeekCard", &HomePage::_objWeekCard);
    f.Add("_objSavingPot", &HomePage::_objSavingPot);
    f.Add("_objDailyReward", &HomePage::_objDailyReward);
    f.Add("_objRacing", &HomePage::_objRacing);
    f.Add("_objEndlessRedPoint", &HomePage::_objEndlessRedPoint);
    f.Add("_objFirstChargeRedPoint", &HomePage::_objFirstChargeRedPoint);
    f.Add("_objWeekCardRedPoint", &HomePage::_objWeekCardRedPoint);
    f.Add("_objSavingPotRedPoint", &HomePage::_objSavingPotRedPoint);
    f.Add("_objDailyRewardRedPoint", &HomePage::_objDailyRewardRedPoint);
    f.Add("_objRacingRedPoint", &HomePage::_objRacingRedPoint);
    f.Add("_objDailyShareRedPoint", &HomePage::_objDailyShareRedPoint);
    f.Add("_rtTagSavingPot", &HomePage::_rtTagSavingPot);
    f.Add("_rtTagRacingBegin", &HomePage::_rtTagRacingBegin);
    f.Add("_rtTagRacingEnd", &HomePage::_rtTagRacingEnd);
    // The handlers share one signature, no arguments and no result, so a single loop can register
    // them all. A new button handler needs a row here to be reachable by its name.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (HomePage::*)()>>{
             {"Btn_Play", &HomePage::Btn_Play},
             {"Btn_Racing", &HomePage::Btn_Racing},
             {"Btn_SavingPot", &HomePage::Btn_SavingPot},
             {"Btn_DailyReward", &HomePage::Btn_DailyReward},
             {"Btn_FirstCharge", &HomePage::Btn_FirstCharge},
             {"Btn_WeekCard", &HomePage::Btn_WeekCard},
             {"Btn_XinYunLiBao", &HomePage::Btn_XinYunLiBao},
             {"Btn_ZhiZunLiBao", &HomePage::Btn_ZhiZunLiBao},
             {"Btn_Endless", &HomePage::Btn_Endless},
             {"Btn_Rank", &HomePage::Btn_Rank},
             {"Btn_Share", &HomePage::Btn_Share},
             {"Btn_YXQ", &HomePage::Btn_YXQ},
             {"Btn_AddToMyApp", &HomePage::Btn_AddToMyApp},
             {"Btn_AddToDesktop", &HomePage::Btn_AddToDesktop},
             {"Btn_Subscribe", &HomePage::Btn_Subscribe},
             {"Btn_KeFu", &HomePage::Btn_KeFu}})
        f.Method(name, fn);
}
