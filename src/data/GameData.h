#pragma once
// The one save document. Its JSON keys are its field names, in this order.
#include <cstdint>
#include <string>
#include <vector>

#include "data/FeatureInfos.h"
#include "data/PowerInfo.h"
#include "data/UserItemInfo.h"

struct GameData {
    int level = 1;  // masked once levelEncode is set: read it through DataMgr::GetLevel
    int64_t lastLaunchTimeMs = 0;
    int64_t registTimeMs = 0;  // 0 marks a new player
    bool music = true;
    bool sound = true;
    bool vibrate = true;
    bool ignoreVideoCardTip = false;
    int totalWatchedVideoCount = 0;
    int dailyWatchedVideoCount = 0;
    int totalShareCount = 0;
    int dailyShareCount = 0;
    std::vector<int> historicalLevelVideos;
    int levelReplayCount = 0;
    int levelWatchedVideoCount = 0;
    int inviteFriendCount = 0;
    int user_iap_count = 0;
    UserItemInfo userItemInfo;
    PowerInfo powerInfo;
    BadgeInfo badgeInfo;
    EndlessInfo endlessInfo;
    HeadInfo headInfo;
    SavingPotInfo savingPotInfo;
    RaceInfo raceInfo;
    // Purchase orders already delivered (PurchaseMgr): saved with the goods
    // they granted, so an order answered twice or again after a restart
    // grants nothing more.
    std::vector<std::string> iapOrderIds;
    bool levelEncode = false;

    // Average of historicalLevelVideos rounded to 2 decimals (ties to even); 0 when empty.
    double GetAverageVideoCountLastest10() const;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("lastLaunchTimeMs", lastLaunchTimeMs);
        v("registTimeMs", registTimeMs);
        v("music", music);
        v("sound", sound);
        v("vibrate", vibrate);
        v("ignoreVideoCardTip", ignoreVideoCardTip);
        v("totalWatchedVideoCount", totalWatchedVideoCount);
        v("dailyWatchedVideoCount", dailyWatchedVideoCount);
        v("totalShareCount", totalShareCount);
        v("dailyShareCount", dailyShareCount);
        v("historicalLevelVideos", historicalLevelVideos);
        v("levelReplayCount", levelReplayCount);
        v("levelWatchedVideoCount", levelWatchedVideoCount);
        v("inviteFriendCount", inviteFriendCount);
        v("user_iap_count", user_iap_count);
        v("userItemInfo", userItemInfo);
        v("powerInfo", powerInfo);
        v("badgeInfo", badgeInfo);
        v("endlessInfo", endlessInfo);
        v("headInfo", headInfo);
        v("savingPotInfo", savingPotInfo);
        v("raceInfo", raceInfo);
        v("iapOrderIds", iapOrderIds);
        v("levelEncode", levelEncode);
    }
};
