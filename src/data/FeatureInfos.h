#pragma once
// The saved state of the meta-game features, sub-records of GameData. Their
// rules live with their managers.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct BadgeInfo {
    int activeMonth = 0;  // 1..12 of the season; 0 = never set
    int64_t lastBuyTimeMs = 0;
    int grade = 0;
    int badgeCount = 0;
    int extraBadgeCount = 0;
    int vipType = 0;
    bool claimedExtraBoxReward = false;
    std::map<std::string, int> rewardDict;  // grade -> bits: 1 free claimed, 2 VIP claimed
    // The season's year; 0 in saves written before it was kept (read as this year).
    int activeYear = 0;
    // Coins of an earlier season's unclaimed extra box, not paid out yet. Kept
    // in the save so that a kill between the season roll and the pay-out loses nothing.
    int willAccordCoin = 0;

    // The season's progress goes; its date and any pending pay-out stay.
    void Reset() {
        lastBuyTimeMs = 0;
        grade = badgeCount = extraBadgeCount = vipType = 0;
        claimedExtraBoxReward = false;
        rewardDict.clear();
    }
    template <class V>
    void Fields(V& v) {
        v("activeMonth", activeMonth);
        v("lastBuyTimeMs", lastBuyTimeMs);
        v("grade", grade);
        v("badgeCount", badgeCount);
        v("extraBadgeCount", extraBadgeCount);
        v("vipType", vipType);
        v("claimedExtraBoxReward", claimedExtraBoxReward);
        v("rewardDict", rewardDict);
        v("activeYear", activeYear);
        v("willAccordCoin", willAccordCoin);
    }
};

struct EndlessInfo {
    int curActivityId = 0;
    int claimedCount = 0;
    std::vector<int> purchasedList;
    bool poped = false;

    void Reset() {
        claimedCount = 0;
        poped = false;
        purchasedList.clear();
    }
    bool IsPurchased(int productId) const {
        return std::find(purchasedList.begin(), purchasedList.end(), productId) !=
               purchasedList.end();
    }
    template <class V>
    void Fields(V& v) {
        v("curActivityId", curActivityId);
        v("claimedCount", claimedCount);
        v("purchasedList", purchasedList);
        v("poped", poped);
    }
};

struct HeadInfo {
    int headIconId = 0;  // 0 not chosen, -1 the platform picture
    int headBorderId = 0;
    std::string headName;
    std::string province;
    std::string wxHeadIconAddr;
    bool bHeadInfoUploaded = false;
    bool bAuth = false;
    int popedReqUserInfoCount = 0;
    std::map<std::string, int64_t> headIconPhase;  // id -> expiry (local ms)
    std::map<std::string, int64_t> headBorderPhase;
    std::vector<int> unlockedHeadIcons;
    std::vector<int> unlockedHeadBorders;

    template <class V>
    void Fields(V& v) {
        v("headIconId", headIconId);
        v("headBorderId", headBorderId);
        v("headName", headName);
        v("province", province);
        v("wxHeadIconAddr", wxHeadIconAddr);
        v("bHeadInfoUploaded", bHeadInfoUploaded);
        v("bAuth", bAuth);
        v("popedReqUserInfoCount", popedReqUserInfoCount);
        v("headIconPhase", headIconPhase);
        v("headBorderPhase", headBorderPhase);
        v("unlockedHeadIcons", unlockedHeadIcons);
        v("unlockedHeadBorders", unlockedHeadBorders);
    }
};

struct SavingPotInfo {
    int curActivityId = 0;
    int coinInPot = 0;
    int buyCount = 0;
    bool dailyOpendSavingPot = false;
    bool poped = false;

    void Reset() {
        dailyOpendSavingPot = poped = false;
        coinInPot = buyCount = 0;
    }
    template <class V>
    void Fields(V& v) {
        v("curActivityId", curActivityId);
        v("coinInPot", coinInPot);
        v("buyCount", buyCount);
        v("dailyOpendSavingPot", dailyOpendSavingPot);
        v("poped", poped);
    }
};

struct RaceInfo {
    int64_t lastJoinTimeMs = 0;
    bool finished = false;
    int64_t lastFailedTimeMs = 0;
    bool interrupt = false;
    bool firstTiped = false;
    int winCount = 0;
    int newState = 0;  // 1 next is a win, -1 a loss, 0 none
    int lastPassedPersonCount = 0;
    int dailyTryCount = 0;
    int totalFinishedCount = 0;
    std::vector<int> personList;

    void Reset(bool isNewDay) {
        lastJoinTimeMs = lastFailedTimeMs = 0;
        finished = interrupt = false;
        winCount = newState = 0;
        if (isNewDay) dailyTryCount = 0;
    }
    // Racers still in the race after `finishedLevel` steps (clamped to 0..10);
    // an empty list is drawn first.
    int GetRestPerson(int finishedLevel);
    // A new simulated field; its last entry becomes lastPassedPersonCount.
    void ResetPersonList();
    // 100 followed by the racers left after each of the ten steps; every step
    // loses at least one. The first race ever ends with 10 left, later ones
    // with 10 to 20.
    static std::vector<int> RandomPersonList(bool first);
    template <class V>
    void Fields(V& v) {
        v("lastJoinTimeMs", lastJoinTimeMs);
        v("finished", finished);
        v("lastFailedTimeMs", lastFailedTimeMs);
        v("interrupt", interrupt);
        v("firstTiped", firstTiped);
        v("winCount", winCount);
        v("newState", newState);
        v("lastPassedPersonCount", lastPassedPersonCount);
        v("dailyTryCount", dailyTryCount);
        v("totalFinishedCount", totalFinishedCount);
        v("personList", personList);
    }
};
