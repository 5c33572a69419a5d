#pragma once
// The daily race: the player against 99 simulated racers over ten won
// levels. A won level moves the player a step, a lost one ends the day's run
// and starts a 30-minute cool-down, ten wins finish the race and share a
// prize of 10000 coins among the racers left. The event opens from the
// remote config's waterRacingStartLevel.
//
// For the screens: Check(from) picks the dialog the home page opens;
// JoinIn() starts a race; DoNormalCalculateInRacingUnderway() applies the
// result the race board has just shown; PayPrize() pays the prize once the
// tenth win is shown; GetWinningStreak() is the streak the in-level dialogs
// warn about. The saved record is raceInfo().
#include <cstdint>

#include "core/From.h"
#include "data/FeatureInfos.h"
#include "engine/core/Component.h"

// Which racing dialog the home page opens.
enum class NewRaceState { Unknow = 0, Reset = 1, Finished = 2, UnderWay = 3, CD = 4 };

class RacingMgr : public eng::Component {
  public:
    RacingMgr();  // a second instance throws "===>RacingMgr already exists!"
    ~RacingMgr() override;
    static RacingMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "RacingMgr"; }

    static constexpr int kNextIsWin = 1;
    static constexpr int kNextIsFail = -1;
    static constexpr int64_t kRaceCDTimeMs = 1'800'000;
    static constexpr int kSteps = 10;
    static constexpr int kPrizeCoins = 10000;

    // Data ready (the last manager). The record is the save's own
    // (GameData().raceInfo), so there is nothing to bind.
    void Init() {}
    static RaceInfo& raceInfo();

    // The player's level has reached the remote config's start level.
    bool IsOpen() const;
    // The state of today's race for the home screen; at From::Boot a result
    // left pending by the last run is applied first (without animation). Never
    // Unknow.
    NewRaceState Check(From from);
    // Starts a race now: a new simulated field, no cool-down.
    void JoinIn();
    // A level was won / lost or abandoned: leaves the result pending while a
    // race of today runs (ignored otherwise).
    void LogWinData();
    void LogFailData();
    // Applies the pending result: a loss clears the wins, a win adds one.
    void DoNormalCalculateInRacingUnderway();
    void FinishRacing();
    // Coins each racer left gets: 10000 / racers left after ten steps (0 when none).
    int GetPrizeCoins();
    // Pays GetPrizeCoins(), tells the coin counters, finishes the race and
    // asks for a save; returns the coins paid. The prize screen and a tenth
    // win applied at start-up both pay through here.
    int PayPrize();
    // The wins of the race running now (whatever the day of the join), else 0.
    int GetWinningStreak() const;
    // The settings' debug reset: today's race forgotten.
    void ResetForTest();

  private:
    static inline RacingMgr* sInstance = nullptr;
};
