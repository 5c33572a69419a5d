/*
 * Turns the pass's grade records into list rows between a header and a footer, numbering free and
 * VIP gift boxes separately.
 */
#include "meta/badge/BadgeItemData.h"

std::vector<BadgeItemData> BadgeItemData::BuildRows(const std::vector<BlockPassConfig>& configs) {
    std::vector<BadgeItemData> rows;
    rows.reserve(configs.size() + 2);
    rows.emplace_back().SetHeight(kHeaderHeight);
    int freeBoxes = 0, vipBoxes = 0;
    for (const BlockPassConfig& config : configs) {
        BadgeItemData& row = rows.emplace_back();
        row.SetHeight(kGradeHeight);
        row.config = config;
        // Only records shown as boxes advance the counter: if the first and third have free boxes
        // they get 0 and 1, and the second keeps -1.
        if (config.IsFreeShowAsBox()) row.freeBoxIndex = freeBoxes++;
        if (config.IsVipShowAsBox()) row.vipBoxIndex = vipBoxes++;
    }
    rows.emplace_back().SetHeight(kFooterHeight);
    return rows;
}
