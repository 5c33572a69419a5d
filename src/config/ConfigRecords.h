#pragma once
// Rows of the config tables under "maingame/cfgs/". Keys are field names.
#include <map>
#include <string>
#include <vector>

#include "data/RewardPair.h"

struct JourneyItemConfig {
    int level = 0;  // the target level (fixed milestones only)
    std::vector<RewardPair> rewardPairList;
    // A milestone that unlocks a home background instead of rewards.
    bool IsBgReward() const {
        return !rewardPairList.empty() && rewardPairList.front().rewardId == RewardID::HomeBg;
    }
    int GetBgIndex() const {
        return rewardPairList.empty() ? 0 : rewardPairList.front().rewardCount;
    }
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("rewardPairList", rewardPairList);
    }
};

struct IAPItem {
    int rbm = 0;  // price in yuan
    std::vector<RewardPair> rewardList;
    std::string productName;
    std::string productDesc;
    int productId = 0;
    std::string iosImageName;

    // The count of the first coin reward, 0 without one.
    int GetCoinCount() const {
        for (const RewardPair& pair : rewardList)
            if (pair.rewardId == RewardID::Coin) return pair.rewardCount;
        return 0;
    }
    // The card code reads a bundle as one coin reward beside the others.
    int GetRewardTypeCountExcludeCoin() const { return static_cast<int>(rewardList.size()) - 1; }
    const RewardPair* GetRewardExludeCoin_Layout1() const {
        for (const RewardPair& pair : rewardList)
            if (pair.rewardId != RewardID::Coin) return &pair;
        return nullptr;
    }
    template <class V>
    void Fields(V& v) {
        v("rbm", rbm);
        v("rewardList", rewardList);
        v("productName", productName);
        v("productDesc", productDesc);
        v("productId", productId);
        v("iosImageName", iosImageName);
    }
};

struct LevelDataItem {
    int level = 0;      // stored level number
    int difficult = 0;  // 1 normal, 2 hard, 3 very hard
    std::string desc;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("difficult", difficult);
        v("desc", desc);
    }
};

struct BlockPassConfig {
    int id = 0;
    int exp = 0;  // badges needed for this grade
    std::vector<RewardPair> freeRewards;
    std::vector<RewardPair> vipRewards;
    // Such a grade shows its rewards as one gift box.
    bool IsFreeShowAsBox() const { return id != 0 && freeRewards.size() > 1; }
    bool IsVipShowAsBox() const { return id != 0 && vipRewards.size() > 1; }
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("exp", exp);
        v("freeRewards", freeRewards);
        v("vipRewards", vipRewards);
    }
};

struct HomeBgConfig {
    int bgId = 0;
    std::string name;
    std::string desc;
    template <class V>
    void Fields(V& v) {
        v("bgId", bgId);
        v("name", name);
        v("desc", desc);
    }
};

struct EndlessItemData {
    int endlessId = 0;  // step number from 1
    std::vector<RewardPair> rewardList;
    int productId = 0;  // above 0: the step is bought
    bool IsIAPItem() const { return productId > 0; }
    template <class V>
    void Fields(V& v) {
        v("endlessId", endlessId);
        v("rewardList", rewardList);
        v("productId", productId);
    }
};

struct HeadConfigItem {
    int id = 0;
    int type = 0;        // 0 free, 1 forever once granted, 2 for a period
    int unlockType = 0;  // 1: unlocked once the level is above unlockValue
    int unlockValue = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("unlockType", unlockType);
        v("unlockValue", unlockValue);
    }
};

struct HeadConfig {
    // The platform's own profile picture (avatar id -1).
    static constexpr HeadConfigItem kWXHeadIconConfigItem{-1, 0, 1, 0};

    std::vector<HeadConfigItem> headIconList;
    std::vector<HeadConfigItem> headBorderList;
    std::map<int, HeadConfigItem> headIconDict;
    std::map<int, HeadConfigItem> headBorderDict;

    void Init();
    // Throw std::out_of_range for an id the table lacks.
    const HeadConfigItem& GetHeadIconInfo(int headIconId) const;
    const HeadConfigItem& GetHeadBorderInfo(int headBorderId) const;
    int RandomFreeHeadIconId() const;

    template <class V>
    void Fields(V& v) {
        v("headIconList", headIconList);
        v("headBorderList", headBorderList);
    }
};

// Built in code: the coin price of a pack in the prop dialog.
struct PropInfo {
    int propId = 0;
    std::string name;
    std::string desc;
    int packPrice = 0;
};
