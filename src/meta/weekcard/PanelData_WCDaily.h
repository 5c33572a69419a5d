#pragma once
// The week card's daily reward pop-up's argument: the rewards it offers and
// an item the opener waits on (marked done when the pop-up closes).
#include <utility>
#include <vector>

#include "core/AAItem.h"
#include "data/RewardPair.h"
#include "ui/PanelData.h"

struct PanelData_WCDaily : PanelData<> {
    std::vector<RewardPair> rewardList;
    AAItemPtr closeAAItem;
    explicit PanelData_WCDaily(std::vector<RewardPair> rewards) : rewardList(std::move(rewards)) {}
};
