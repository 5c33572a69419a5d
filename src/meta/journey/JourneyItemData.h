#pragma once
// One milestone row of the journey map: its table row, the level it asks
// for and how many levels lie between it and the row below.
#include "config/ConfigRecords.h"
#include "ui/BaseSVData.h"

struct JourneyItemData : BaseSVData {
    static constexpr float kNormalHeight = 200, kBgHeight = 450;

    JourneyItemData() = default;
    JourneyItemData(JourneyItemConfig c, float h, int target, int s)
        : config(std::move(c)), targetLevel(target), span(s) {
        SetHeight(h);
    }

    JourneyItemConfig config;
    int targetLevel = 0;
    int span = 0;  // 0 when two milestones share a level
};
