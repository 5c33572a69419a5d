#pragma once
// Why a rewarded video or a share was asked for, as analytics sees it.
#include <string>

struct KDParam {
    std::string type;  // "视频体力栏体力", "每日奖励", "kShowOff", "kDailyShare", "kInviteFriend"
    int level = 0;      // reported as "level_id"
    int gameMode = -1;  // reported as "gameplay_id"

    bool IsIgnoreType() const { return type == "Ignore"; }
};
