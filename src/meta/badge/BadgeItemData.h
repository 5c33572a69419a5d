#pragma once
// One row of the badge pass list: the header, a grade, or the footer (the
// extra box). Only grade rows carry a record.
#include <optional>
#include <vector>

#include "config/ConfigRecords.h"
#include "ui/BaseSVData.h"

struct BadgeItemData : BaseSVData {
    static constexpr float kHeaderHeight = 110, kGradeHeight = 250, kFooterHeight = 350;
    std::optional<BlockPassConfig> config;  // none for the header and the footer
    int freeBoxIndex = -1;  // which free box sprite, when the free reward shows as a box
    int vipBoxIndex = -1;

    // Header, one row per record in file order (box indices counted per
    // kind), footer.
    static std::vector<BadgeItemData> BuildRows(const std::vector<BlockPassConfig>& configs);
};
