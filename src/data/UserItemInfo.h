/*
 * Holds the player's wallet, props, timed benefits and once-only flags as plain data, with Fields
 * naming each member for whatever visitor reads or writes the record. UserItemMgr works on this
 * struct in place through a pointer into the save, so a change made there is already a change to
 * the record. The coin number has to be read together with coinEncode.
 */
#pragma once
// The wallet, inventory and feature flags of the save (`GameData.userItemInfo`).
#include <cstdint>
#include <map>
#include <string>

struct UserItemInfo {
    int coins = 0;  // masked once coinEncode is set
    // Counts uses, not what is left; UserItemMgr subtracts it from the daily maximum and stops at
    // 0.
    int dailyUsedFreeCoinCount = 0;
    int dailyUsedFreePowerCount = 0;
    // Index into the configured coin reward list; an index outside that list shows 1.
    int dailyFreeRewardIndex = 0;
    int dailyBuyedPowerBundleCount = 0;
    // The six prop counters are plain numbers: adding saturates and using stops at 0.
    int propFrozenTime = 0;
    int propBomb = 0;
    int propHammer = 0;
    int propVacuum = 0;
    int propSandglass = 0;
    int propFlyingThunder = 0;
    // End times are absolute milliseconds, and 0 means not running. The seconds left are kept in
    // UserItemMgr and worked out again from these after a load.
    int64_t infSandglassEndTimeMs = 0;
    int64_t infFlyingThunderEndTimeMs = 0;
    // Keyed by the level as decimal text, such as "12". Having the key is what counts as claimed,
    // even if its value is false.
    std::map<std::string, bool> journeyRewardDict;
    int bgIndex = 0;
    int noobGiftUsed = 0;
    int dailyEspecialShare = 0;
    bool dailyEspecialShareClaimed = false;
    // Keyed by the target count as text; here too only the key's presence is tested.
    std::map<std::string, int> inviteFriendRewardDict;
    bool claimedAddToMyApp = false;
    bool claimedAddToDesktop = false;
    bool claimedSubscribeReward = false;
    bool claimedJoinYXQReward = false;
    bool joinedYXQ = false;
    bool addedToMyApp = false;
    bool addedToDesktop = false;
    bool dailyOpenedYXQ = false;
    bool dailyOpenedSubscribe = false;
    bool dailyOpenedAddToApp = false;
    bool dailyOpenedAddToDesktop = false;
    // Grows only while the win-streak gate is open.
    int winStreak = 0;
    bool finishedPrepareTutorial = false;
    bool firstCharged = false;
    int ignoreVideoCard = 0;
    // Follows the same rule as the prop end times: 0 means no card is running.
    int64_t weekCardEndTimeMs = 0;
    bool dailyWeekCardClaimed = false;
    bool dailyPopedWeekCard = false;
    bool dailyPopedWeekCardDailyReward = false;
    bool dailyPopedWeekCardExpired = false;
    bool hasClaimedVersionSubscribeReward = false;
    bool dailyPopedVersionSubscribe = false;
    int versionSubscribePopedCount = 0;
    bool hasClaimedReturnGift = false;
    // When the week card's daily reward is marked claimed but this is unset, Init may fill it with
    // the current time.
    int64_t wcClaimedTimeMs = 0;
    int dailyRewardClaimedCount = 0;
    bool dailyPopedDailyReward = false;
    bool dailyClaimedFreeCoinInShop = false;
    int claimedFreeCoinInShopCount = 0;
    bool hasTipedForShopFreeCoin = false;
    // Tells whether coins is masked. Writing one without the other makes the balance read wrong.
    bool coinEncode = false;

    // The quoted names are the record's keys. A member left out here is not visited, and renaming
    // a key separates it from values saved under the old name.
    template <class V>
    void Fields(V& v) {
        // Passed as stored, so a visitor sees the masked number rather than the balance.
        v("coins", coins);
        v("dailyUsedFreeCoinCount", dailyUsedFreeCoinCount);
        v("dailyUsedFreePowerCount", dailyUsedFreePowerCount);
        v("dailyFreeRewardIndex", dailyFreeRewardIndex);
        v("dailyBuyedPowerBundleCount", dailyBuyedPowerBundleCount);
        v("propFrozenTime", propFrozenTime);
        v("propBomb", propBomb);
        v("propHammer", propHammer);
        v("propVacuum", propVacuum);
        v("propSandglass", propSandglass);
        v("propFlyingThunder", propFlyingThunder);
        v("infSandglassEndTimeMs", infSandglassEndTimeMs);
        v("infFlyingThunderEndTimeMs", infFlyingThunderEndTimeMs);
        v("journeyRewardDict", journeyRewardDict);
        v("bgIndex", bgIndex);
        v("noobGiftUsed", noobGiftUsed);
        v("dailyEspecialShare", dailyEspecialShare);
        v("dailyEspecialShareClaimed", dailyEspecialShareClaimed);
        v("inviteFriendRewardDict", inviteFriendRewardDict);
        v("claimedAddToMyApp", claimedAddToMyApp);
        v("claimedAddToDesktop", claimedAddToDesktop);
        v("claimedSubscribeReward", claimedSubscribeReward);
        v("claimedJoinYXQReward", claimedJoinYXQReward);
        v("joinedYXQ", joinedYXQ);
        v("addedToMyApp", addedToMyApp);
        v("addedToDesktop", addedToDesktop);
        v("dailyOpenedYXQ", dailyOpenedYXQ);
        v("dailyOpenedSubscribe", dailyOpenedSubscribe);
        v("dailyOpenedAddToApp", dailyOpenedAddToApp);
        v("dailyOpenedAddToDesktop", dailyOpenedAddToDesktop);
        v("winStreak", winStreak);
        v("finishedPrepareTutorial", finishedPrepareTutorial);
        v("firstCharged", firstCharged);
        v("ignoreVideoCard", ignoreVideoCard);
        v("weekCardEndTimeMs", weekCardEndTimeMs);
        v("dailyWeekCardClaimed", dailyWeekCardClaimed);
        v("dailyPopedWeekCard", dailyPopedWeekCard);
        v("dailyPopedWeekCardDailyReward", dailyPopedWeekCardDailyReward);
        v("dailyPopedWeekCardExpired", dailyPopedWeekCardExpired);
        v("hasClaimedVersionSubscribeReward", hasClaimedVersionSubscribeReward);
        v("dailyPopedVersionSubscribe", dailyPopedVersionSubscribe);
        v("versionSubscribePopedCount", versionSubscribePopedCount);
        v("hasClaimedReturnGift", hasClaimedReturnGift);
        v("wcClaimedTimeMs", wcClaimedTimeMs);
        v("dailyRewardClaimedCount", dailyRewardClaimedCount);
        v("dailyPopedDailyReward", dailyPopedDailyReward);
        v("dailyClaimedFreeCoinInShop", dailyClaimedFreeCoinInShop);
        v("claimedFreeCoinInShopCount", claimedFreeCoinInShopCount);
        v("hasTipedForShopFreeCoin", hasTipedForShopFreeCoin);
        v("coinEncode", coinEncode);
    }
};
