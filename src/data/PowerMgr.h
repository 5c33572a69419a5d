#pragma once
// Energy: one unit per level, one unit back every 30 minutes up to the cap,
// and periods of infinite energy. From data ready on a tick runs every second
// of game time and tells the energy displays.
#include <cstdint>

#include "data/PowerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PowerMgr : public eng::Component {
  public:
    PowerMgr();  // a second instance throws "====>PowerMgr Already Exist!"
    ~PowerMgr() override;
    static PowerMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "PowerMgr"; }

    static constexpr int kAutoRecoveryInterval = 1'800'000;  // ms per unit
    static constexpr int kUpperLimit = 8;
    // The cap of self-recovery: 5 at the start of a run, 8 once raised.
    static inline int kAutoRecoveryMaxPower = 5;

    // Data ready (after UserItemMgr::Init): binds the save, raises the cap
    // while a week card runs, catches up and starts the tick.
    void Init();

    bool UsePower();
    void AddPower(int count);
    void AddInfiniteTime(int second);
    void ForceInfiniteTimeFromNow(int second);
    void UpdatePowerCountDown() { ReCalculatePower(); }
    void AutoRecoveryPower();
    int CalculateSecondsForFull() const;

    bool IsFull() const { return m_PowerInfo->power >= kAutoRecoveryMaxPower; }
    bool IsPowerEnough() const { return m_PowerInfo->isInfinite || m_PowerInfo->power > 0; }
    int GetPower() const { return m_PowerInfo->power; }
    bool IsInfinite() const { return m_PowerInfo->isInfinite; }
    int GetAutoRecoveryCountDownSeconds() const { return m_countDownSeconds; }
    int GetInfiniteCountDownSeconds() const { return m_infiniteCountDownSeconds; }
    void Clear() { m_PowerInfo->power = 0; }

    // Raised every tick and after UsePower, AddPower and AddInfiniteTime.
    eng::Event<> OnPowerTickEvent;

    PowerInfo* m_PowerInfo = nullptr;
    int m_countDownSeconds = 0;
    int m_infiniteCountDownSeconds = 0;

  private:
    void ReCalculatePower();
    eng::Routine Tick();
    static inline PowerMgr* sInstance = nullptr;
};
