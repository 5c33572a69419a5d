/*
 * Runs the player's wallet, props, timed items and claim flags directly on the save's
 * UserItemInfo. Init binds that record, rebuilds the countdowns from the saved end times and
 * starts a one-second clock; the other methods need the binding first. Each timed item lives
 * twice, as a saved end time and as seconds left in memory, and the two have to change together.
 * AddReward is the common entry that sends a reward to the wallet, the props or another manager.
 * Changes to props and background raise events, while coin changes raise none here.
 */
#include "data/UserItemMgr.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigMgr.h"
#include "core/AppGates.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/Saturate.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "engine/core/StrFormat.h"
#include "platform/HeadMgr.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

namespace {
// Seven days in milliseconds: 7 * 24 * 60 * 60 * 1000.
constexpr int64_t kWeekCardMs = 604'800'000;

// Returns the exception so that the caller writes the throw itself, which lets the compiler see
// that the path ends there.
std::logic_error BadProp(int propId) {
    return std::logic_error(
        eng::StrFormat("===>错误的propId:{0}", RewardIDName(static_cast<RewardID>(propId))));
}
std::logic_error BadId(int id) {
    return std::logic_error(
        eng::StrFormat("===>error:{0}", RewardIDName(static_cast<RewardID>(id))));
}

// Countdown from a saved end time; an end in the past clears both.
void Recount(int64_t& endMs, int& cds, int64_t now) {
    if (now < endMs) {
        // Rounds down: 1999 ms left gives 1 second, and under a second gives 0 while the end time
        // stays set.
        cds = static_cast<int>((endMs - now) / 1000);
    } else {
        endMs = 0;
        cds = 0;
    }
}

// Starts or lengthens a timed item; 30 minutes add 1800000 ms to the end and 1800 to the
// countdown. The LL factors keep the product in 64 bits, as 40000 minutes would already overflow
// an int in milliseconds.
void ExtendTimed(int64_t& endMs, int& cds, int minutes) {
    if (endMs <= 0) {
        endMs = SaturatingAdd<int64_t>(MyTimeUtils::Now(), minutes * 60'000LL);
        cds = ClampToInt(minutes * 60LL);
    } else {
        // A running item grows from its old end, not from now, so the time left is kept.
        endMs = SaturatingAdd<int64_t>(endMs, minutes * 60'000LL);
        cds = ClampToInt(cds + minutes * 60LL);
    }
}
}  // namespace

UserItemMgr::UserItemMgr() {
    if (sInstance) throw std::logic_error("====>GemMgr Alreadt Exist!");
    sInstance = this;
}

UserItemMgr::~UserItemMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void UserItemMgr::Init() {
    userItemInfo = &DataMgr::GameData().userItemInfo;
    // Must come before the clock starts: the countdowns are not saved, and a tick on a zero
    // countdown would clear an end time that is still ahead.
    UpdatePreparePropCountDown();
    StartRoutine(ItemClock());
    // Supplies a claim time for a record that has the daily claim flag but no time, provided a
    // cached week card end time exists.
    if (PlayerInfo::Get().cachedLastWCEndTime > 0 && userItemInfo->wcClaimedTimeMs <= 0 &&
        userItemInfo->dailyWeekCardClaimed)
        userItemInfo->wcClaimedTimeMs = MyTimeUtils::Now();
}

// Endless once-a-second loop that counts down in memory without reading the time;
// UpdatePreparePropCountDown brings the countdowns back in line with the real clock.
eng::Routine UserItemMgr::ItemClock() {
    while (true) {
        co_await eng::WaitSeconds(1.0);
        UserItemInfo& u = *userItemInfo;
        auto tick = [](int64_t& endMs, int& cds) {
            if (endMs <= 0) return;
            // Expires one tick after reaching 0: from 1 the first tick leaves 0 and the next
            // clears both values. That extra tick covers the fraction of a second Recount rounds
            // away.
            if (--cds < 0) endMs = cds = 0;
        };
        tick(u.infSandglassEndTimeMs, sandglassCDS);
        tick(u.infFlyingThunderEndTimeMs, flyingThunderCDS);
        tick(u.weekCardEndTimeMs, weekCardCDS);
        // Raised after all three ticks, so listeners see countdowns of the same second.
        OnTickEvent.Raise();
    }
}

int UserItemMgr::GetCoin() const {
    // XOR with the same secret undoes the mask: with a secret of 12, a balance of 5 is stored as
    // 9, and 9 ^ 12 is 5 again.
    return userItemInfo->coinEncode ? userItemInfo->coins ^ coinSecret : userItemInfo->coins;
}

int UserItemMgr::AddCoin(int coin) {
    // Goes through GetCoin because the stored number may be masked; adding to it directly would
    // corrupt the balance.
    const int now = SaturatingAdd(GetCoin(), coin);
    userItemInfo->coins = now ^ coinSecret;
    // Set together with the masked value, so a wallet saved unmasked changes over at its first add
    // or use.
    userItemInfo->coinEncode = true;
    return now;
}

int UserItemMgr::UseCoin(int coin) {
    // Does not refuse an overdraft: using 80 of 50 coins leaves 0. A caller that must refuse has
    // to compare with GetCoin() beforehand.
    const int now = std::max(SaturatingSub(GetCoin(), coin), 0);
    userItemInfo->coins = now ^ coinSecret;
    userItemInfo->coinEncode = true;
    return now;
}

// The one map from prop id to saved counter. The infinite kinds give null because they are held as
// end times, not as counts.
int* UserItemMgr::PropCounter(int propId) {
    UserItemInfo& u = *userItemInfo;
    switch (static_cast<RewardID>(propId)) {
        case RewardID::Prop_FrozenTime:
            return &u.propFrozenTime;
        case RewardID::Prop_Bomb:
            return &u.propBomb;
        case RewardID::Prop_Hammer:
            return &u.propHammer;
        case RewardID::Prop_Vacuum:
            return &u.propVacuum;
        case RewardID::Prop_Sandglass:
            return &u.propSandglass;
        case RewardID::Prop_FlyingThunder:
            return &u.propFlyingThunder;
        default:
            return nullptr;
    }
}

int UserItemMgr::GetPropCount(int propId) const {
    // PropCounter is not const as it hands out a writable pointer; here the value is only read.
    const int* counter = const_cast<UserItemMgr*>(this)->PropCounter(propId);
    if (!counter) throw BadProp(propId);
    return *counter;
}

// For the two infinite kinds count means minutes, for the others pieces. An unknown id throws
// before the event is raised.
void UserItemMgr::AddProp(int propId, int count) {
    if (int* counter = PropCounter(propId)) {
        *counter = SaturatingAdd(*counter, count);
    } else if (propId == static_cast<int>(RewardID::Prop_Infinite_Sandglass)) {
        ExtendTimed(userItemInfo->infSandglassEndTimeMs, sandglassCDS, count);
    } else if (propId == static_cast<int>(RewardID::Prop_Infinite_FlyingThunder)) {
        ExtendTimed(userItemInfo->infFlyingThunderEndTimeMs, flyingThunderCDS, count);
    } else {
        throw BadProp(propId);
    }
    OnPropChangedEvent.Raise(static_cast<RewardID>(propId));
}

// Takes only counted props; an infinite id throws. Using 3 of 2 leaves 0.
void UserItemMgr::UseProp(int propId, int count) {
    KDReport::UseProp(1, DataMgr::GetLevel(), propId);
    int* counter = PropCounter(propId);
    if (!counter) throw BadProp(propId);
    *counter = std::max(*counter - count, 0);
    OnPropChangedEvent.Raise(static_cast<RewardID>(propId));
}

// The counted and the infinite id of one prop share the answer, so 3005 and 3006 both tell whether
// the sandglass timer runs. The end time decides, because the countdown can be 0 during the last
// tick.
bool UserItemMgr::IsInfinitePrepareProp(int rewardID) const {
    if (rewardID == 3005 || rewardID == 3006) return userItemInfo->infSandglassEndTimeMs > 0;
    if (rewardID == 3007 || rewardID == 3008) return userItemInfo->infFlyingThunderEndTimeMs > 0;
    throw BadId(rewardID);
}

int UserItemMgr::GetRestSeconds(int rewardID) const {
    if (rewardID == 3005 || rewardID == 3006) return sandglassCDS;
    if (rewardID == 3007 || rewardID == 3008) return flyingThunderCDS;
    throw BadId(rewardID);
}

// Recomputes the seconds from the saved end times, and so also drops items that ran out while the
// clock was not ticking.
void UserItemMgr::UpdatePreparePropCountDown() {
    const int64_t now = MyTimeUtils::Now();
    Recount(userItemInfo->infSandglassEndTimeMs, sandglassCDS, now);
    Recount(userItemInfo->infFlyingThunderEndTimeMs, flyingThunderCDS, now);
    Recount(userItemInfo->weekCardEndTimeMs, weekCardCDS, now);
}

void UserItemMgr::IncreaseWeekCardTime() {
    const int64_t now = MyTimeUtils::Now();
    // The countdown picks the case. With 3 days left a new card gives 10 days; with none left it
    // gives 7 days from now.
    if (weekCardCDS <= 0)
        userItemInfo->weekCardEndTimeMs = now + kWeekCardMs;
    else
        userItemInfo->weekCardEndTimeMs += kWeekCardMs;
    // Derived from the new end time, so the pair agrees again: a fresh card gives 604800 seconds.
    weekCardCDS = static_cast<int>((userItemInfo->weekCardEndTimeMs - now) / 1000);
}

void UserItemMgr::UseIgnoreVideoCard(int count) {
    userItemInfo->ignoreVideoCard = std::max(userItemInfo->ignoreVideoCard - count, 0);
}

void UserItemMgr::IncreaseWinStreak() {
    // A closed gate leaves the streak as it was; it does not reset it.
    if (AppGates::IsWinStreakOpen())
        userItemInfo->winStreak = SaturatingAdd(userItemInfo->winStreak, 1);
}

bool UserItemMgr::YXQRedPointVisible() const {
    const UserItemInfo& u = *userItemInfo;
    // Joining, claiming or having opened the entry today is each enough to hide the point; the
    // next two queries follow the same pattern.
    return !u.joinedYXQ && !u.claimedJoinYXQReward && !u.dailyOpenedYXQ;
}
bool UserItemMgr::AddToAppRedPointVisible() const {
    const UserItemInfo& u = *userItemInfo;
    return !u.addedToMyApp && !u.claimedAddToMyApp && !u.dailyOpenedAddToApp;
}
bool UserItemMgr::AddToDesktopRedPointVisible() const {
    const UserItemInfo& u = *userItemInfo;
    return !u.addedToDesktop && !u.claimedAddToDesktop && !u.dailyOpenedAddToDesktop;
}

int UserItemMgr::GetDailyRestFreePowerCount() const {
    // The floor keeps the result at 0 if the saved count exceeds the maximum, for instance after
    // the maximum is lowered.
    return std::max(kMaxFreePowerCountByVideo - userItemInfo->dailyUsedFreePowerCount, 0);
}
int UserItemMgr::GetDailyRestFreeCoinCount() const {
    return std::max(kMaxFreeCountByVideo - userItemInfo->dailyUsedFreeCoinCount, 0);
}

int UserItemMgr::GetCurShowedValue() const {
    const std::vector<int> list = AppGates::NXCoinsReward();
    const int i = userItemInfo->dailyFreeRewardIndex;
    // With a list of three, index 2 gives the last entry and index 3 gives 1 instead of reading
    // past the end.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 1;
}

void UserItemMgr::SetBgIndex(int newBgIndex) {
    // Choosing the current background again raises no event, so listeners do not redraw for
    // nothing.
    if (userItemInfo->bgIndex == newBgIndex) return;
    userItemInfo->bgIndex = newBgIndex;
    OnBgChangedEvent.Raise(newBgIndex);
}

bool UserItemMgr::IsInviteClaimed(int targetCount) const {
    // Looks up without inserting; operator[] would create the key and thereby mark the reward as
    // claimed.
    return userItemInfo->inviteFriendRewardDict.contains(std::to_string(targetCount));
}
void UserItemMgr::SetInviteClaimed(int targetCount) {
    userItemInfo->inviteFriendRewardDict[std::to_string(targetCount)] = 1;
}
bool UserItemMgr::JourneyHasClaimed(int level) const {
    return userItemInfo->journeyRewardDict.contains(std::to_string(level));
}
void UserItemMgr::JourneySetClaimed(int level) {
    userItemInfo->journeyRewardDict[std::to_string(level)] = true;
}

// Applies one reward at once. The meaning of rewardCount depends on the kind: an amount, minutes,
// or the id of an avatar or frame.
void UserItemMgr::AddReward(const RewardPair& pair) {
    const int id = static_cast<int>(pair.rewardId);
    const int count = pair.rewardCount;
    switch (pair.rewardId) {
        case RewardID::Coin:
            AddCoin(count);
            return;
        case RewardID::Power:
            PowerMgr::Instance()->AddPower(count);
            return;
        case RewardID::Infinite_Power:
            // Minutes become seconds here: a count of 30 passes 1800.
            PowerMgr::Instance()->AddInfiniteTime(count * 60);
            return;
        case RewardID::Power_UpperLimit: {
            // Despite its k prefix this is a changeable static, so the raised limit applies beyond
            // this call. The power is then filled up by the difference only, and power already at
            // the limit gets nothing.
            PowerMgr::kAutoRecoveryMaxPower = PowerMgr::kUpperLimit;
            const int power = PowerMgr::Instance()->GetPower();
            if (power < PowerMgr::kUpperLimit)
                PowerMgr::Instance()->AddPower(PowerMgr::kUpperLimit - power);
            return;
        }
        case RewardID::VIP1:
        case RewardID::VIP2:
        case RewardID::VIP3:
            // The VIP kinds run through the purchase handler with the reward id as product id;
            // rewardCount plays no part.
            if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnIAPBuySuccess(id);
            return;
        case RewardID::WeekCard:
            // Only reports the entry and grants no time; IncreaseWeekCardTime is what extends the
            // card.
            MyLog::Error("====>Do Nothing...仅作为标识");
            MyPlatformUtils::WXInfo("===>AddReward WeekCard! 奖励配置错误!");
            return;
        case RewardID::IgnoreVideoCard:
            AddIgnoreVideoCard(count);
            return;
        case RewardID::HeadIcon:
            AddHeadIcon(count);
            return;
        case RewardID::HeadBorder:
            AddHeadBorder(count);
            return;
        default:
            break;
    }
    // Props are recognised by their id range, 3001 to 3008, after the switch. What is left, such
    // as HomeBg, ends in the throw below.
    if (pair.IsPropReward()) {
        AddProp(id, count);
        return;
    }
    throw std::logic_error(
        eng::StrFormat("====>还未实现的 pair.rewardId:{0} ", RewardIDName(pair.rewardId)));
}

namespace {
// Type 2 for a number of days, type 1 for ever, free ones need no grant.
template <class Phase, class Forever>
void Grant(const HeadConfigItem& item, Phase phase, Forever forever) {
    // Without a HeadMgr the grant is silently skipped.
    HeadMgr* heads = HeadMgr::Instance();
    if (!heads) return;
    // A timed grant receives the whole config item, a permanent one just its id. Icon and border
    // share this logic by passing their own HeadMgr methods.
    if (item.type == 2)
        (heads->*phase)(item);
    else if (item.type == 1)
        (heads->*forever)(item.id);
}
}  // namespace

// Called with a reward's rewardCount as the id; the config entry, not the reward, decides between
// a timed and a permanent grant.
void UserItemMgr::AddHeadIcon(int headIconId) {
    const HeadConfigItem& item = ConfigMgr::Instance()->headConfig.GetHeadIconInfo(headIconId);
    Grant(item, &HeadMgr::AddPhaseHeadIcon, &HeadMgr::AddForeverHeadIcon);
}

void UserItemMgr::AddHeadBorder(int headBorderId) {
    const HeadConfigItem& item = ConfigMgr::Instance()->headConfig.GetHeadBorderInfo(headBorderId);
    Grant(item, &HeadMgr::AddPhaseHeadBorder, &HeadMgr::AddForeverHeadBorder);
}
