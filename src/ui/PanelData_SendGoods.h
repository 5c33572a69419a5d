#pragma once
// The goods-received dialog's argument: what was granted (already granted by
// the opener), the title, and which follow-ups the dialog runs when it closes.
#include <string>
#include <utility>
#include <vector>

#include "core/AAItem.h"
#include "data/RewardPair.h"
#include "ui/PanelData.h"

struct PanelData_SendGoods : PanelData<> {
    const std::vector<RewardPair> rewardList;
    std::string title;
    bool hasReviveBundle = false;
    bool hasEndlessBundle = false;
    bool hasWeekCardBundle = false;
    AAItemPtr closeAAItem;  // optional: marked done when the dialog closes

    PanelData_SendGoods(std::vector<RewardPair> rewards, std::string t)
        : rewardList(std::move(rewards)), title(std::move(t)) {}
};
