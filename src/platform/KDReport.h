/*
 * Offers the game's analytics events as static calls, so callers need no instance and no set-up
 * order. StartLevel and PassLevel are fixed names over ReportStyle_1, which also takes a name from
 * the caller.
 */
#pragma once
// Analytics events: a name and, for most, a JSON object of fields in a fixed
// order, handed to MyPlatformUtils' report calls.
#include <string>

#include "platform/KDParam.h"

class KDReport {
  public:
    static void StartLevel(int level, int gameplayId);
    static void PassLevel(int level, int gameplayId);
    static void ReportStyle_1(const std::string& key, int levelId, int gamePlayId);
    static void ReviveReport(int gamePlayId, int coin);
    static void BuyPropReport(int gamePlayId, int rewardID);
    // The gameplay id comes first here but second in StartLevel and IncreaseDifficulty has none.
    // All are plain ints, so the compiler does not notice swapped arguments.
    static void UseProp(int gameplayId, int level, int rewardId);
    static void ReportIAPSuccess(int productId, int level, int gamePlay);
    static void ReportDailyReward(int index);
    static void ReportRacingWin(int winCount);
    static void ReportRacingFail(int winCount);
    static void ReportShare(const KDParam& param);
    static void WatchVideoAd(const KDParam& param);
    static void OpenCollection(const std::string& type);
    static void ReportClaimStreakReward(int streakId);
    static void IncreaseDifficulty(int level, int diffLevel);
    static void DecreaseDifficulty(int level, int diffLevel, int gamePlayId);

    static void EnterLoading();
    static void FinishLoading();
    static void StartTutorialLevel1();
    static void FinishTutorialLevel1();
};
