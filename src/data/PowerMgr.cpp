/*
 * Keeps energy in two forms: the save holds the amount and wall-clock times, while memory holds
 * countdowns in seconds. Init binds the save, settles the cap, turns the time since the last
 * interval start into energy and starts Tick. Tick then lowers the countdowns once per second of
 * game time, and ReCalculatePower derives them again from the clock when UpdatePowerCountDown is
 * called. The other methods need m_PowerInfo, so Init comes first.
 */
#include "data/PowerMgr.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/MyTimeUtils.h"
#include "core/Saturate.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"

PowerMgr::PowerMgr() {
    if (sInstance) throw std::logic_error("====>PowerMgr Already Exist!");
    sInstance = this;
    // The cap is static and outlives the instance, so a new manager has to put it back to 5.
    kAutoRecoveryMaxPower = 5;
}

PowerMgr::~PowerMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void PowerMgr::Init() {
    m_PowerInfo = &DataMgr::GameData().powerInfo;
    // The cap must be raised before the catch-up, which stops at it. With 4 units and two hours
    // away, 4 more are due: a cap of 8 gives 8, a cap of 5 would give 5.
    if (UserItemMgr::Instance() && UserItemMgr::Instance()->weekCardCDS > 0)
        kAutoRecoveryMaxPower = kUpperLimit;
    ReCalculatePower();
    StartRoutine(Tick());
}

bool PowerMgr::UsePower() {
    PowerInfo& p = *m_PowerInfo;
    if (p.isInfinite) return true;
    if (p.power <= 0) return false;
    // Recovery starts when energy leaves the cap. Below it an interval is already running and must
    // not restart; above it, as with 7 units and a cap of 5, nothing recovers yet.
    if (p.power == kAutoRecoveryMaxPower) {
        p.autoRecoveryBeginTimeMs = MyTimeUtils::Now();
        m_countDownSeconds = kAutoRecoveryInterval / 1000;
    }
    --p.power;
    OnPowerTickEvent.Raise();
    return true;
}

void PowerMgr::AddPower(int count) {
    // Not limited to the cap: rewards may go past it, and the sum saturates instead of
    // overflowing.
    m_PowerInfo->power = SaturatingAdd(m_PowerInfo->power, count);
    OnPowerTickEvent.Raise();
}

void PowerMgr::AddInfiniteTime(int second) {
    PowerInfo& p = *m_PowerInfo;
    if (p.isInfinite) {
        // Extra time is added to the old end, not to now, so the remaining time is kept. The saved
        // end and the countdown have to move together.
        p.infiniteEndTimeMs = SaturatingAdd<int64_t>(p.infiniteEndTimeMs, second * 1000LL);
        m_infiniteCountDownSeconds = ClampToInt(int64_t{m_infiniteCountDownSeconds} + second);
    } else {
        p.isInfinite = true;
        p.infiniteEndTimeMs = MyTimeUtils::Now() + second * 1000LL;
        m_infiniteCountDownSeconds = second;
    }
    OnPowerTickEvent.Raise();
}

void PowerMgr::ForceInfiniteTimeFromNow(int second) {
    // Replaces a running period instead of extending it, so it can also shorten one. No event is
    // raised; displays follow at the next tick.
    m_PowerInfo->isInfinite = true;
    m_PowerInfo->infiniteEndTimeMs = MyTimeUtils::Now() + second * 1000LL;
    m_infiniteCountDownSeconds = second;
}

void PowerMgr::AutoRecoveryPower() {
    if (m_PowerInfo->power >= kAutoRecoveryMaxPower) return;
    ++m_PowerInfo->power;
    // Moved by one whole interval rather than set to now, so a later catch-up does not pay this
    // unit again.
    m_PowerInfo->autoRecoveryBeginTimeMs += kAutoRecoveryInterval;
}

int PowerMgr::CalculateSecondsForFull() const {
    // The running countdown covers the first missing unit, hence the minus one. With a cap of 5, 2
    // units and 600 s on the countdown, the result is 600 + 2 * 1800 = 4200 s. At or above the cap
    // the clamp keeps it from going negative.
    const int64_t missing = int64_t{kAutoRecoveryMaxPower} - m_PowerInfo->power - 1;
    const int64_t s = m_countDownSeconds + int64_t{kAutoRecoveryInterval} / 1000 * missing;
    return static_cast<int>(std::clamp<int64_t>(s, 0, std::numeric_limits<int>::max()));
}

void PowerMgr::ReCalculatePower() {
    PowerInfo& p = *m_PowerInfo;
    const int64_t now = MyTimeUtils::Now();
    int64_t msLeft = kAutoRecoveryInterval;
    if (p.power < kAutoRecoveryMaxPower) {
        // A clock set back must not take energy away: no time has passed.
        const int64_t elapsed = std::max<int64_t>(SaturatingSub(now, p.autoRecoveryBeginTimeMs), 0);
        // Forty minutes at 3 units with a cap of 5 give n = 1 and r = 600,000 ms: energy becomes
        // 4, the start moves on by one interval, and 1,200 s remain.
        const int64_t n = elapsed / kAutoRecoveryInterval;
        const int64_t r = elapsed % kAutoRecoveryInterval;
        p.power = static_cast<int>(std::min<int64_t>(p.power + n, kAutoRecoveryMaxPower));
        p.autoRecoveryBeginTimeMs =
            SaturatingAdd<int64_t>(p.autoRecoveryBeginTimeMs, n * kAutoRecoveryInterval);
        if (p.power < kAutoRecoveryMaxPower) msLeft = kAutoRecoveryInterval - r;
    }
    m_countDownSeconds = static_cast<int>(msLeft / 1000);
    if (p.isInfinite) {
        if (now < p.infiniteEndTimeMs)
            m_infiniteCountDownSeconds = static_cast<int>((p.infiniteEndTimeMs - now) / 1000);
        else
            p.isInfinite = false;
    }
}

eng::Routine PowerMgr::Tick() {
    while (true) {
        co_await eng::WaitSeconds(1.0);
        PowerInfo& p = *m_PowerInfo;
        // The decrement sits behind the flag, so this countdown moves only during an infinite
        // period. Recovery below goes on meanwhile.
        if (p.isInfinite && --m_infiniteCountDownSeconds <= 0) p.isInfinite = false;
        if (p.power < kAutoRecoveryMaxPower && --m_countDownSeconds <= 0) {
            AutoRecoveryPower();
            m_countDownSeconds = kAutoRecoveryInterval / 1000;
        }
        OnPowerTickEvent.Raise();
    }
}
