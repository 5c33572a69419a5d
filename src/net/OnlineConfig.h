#pragma once
// The remote config: features switched on by level and the two timed
// activity windows. Built-in defaults hold until a fetched file was read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct OnlineConfig {
    std::string gameName = "wx_Lumoro";
    std::string ignoreVersion;
    std::vector<std::string> gmIDs;
    std::vector<int> nXCoinsReward;
    int endlessTeasureStartLv = 100;
    int endlessTeasureID = 1;
    std::string endlessTeasureStartTime = "2025-05-08 00:00:00";
    std::string endlessTeasureEndTime = "2025-06-01 23:59:59";
    int oneRMBGiftStartLevel = 10;
    int weeklyCardStartLevel = 25;
    int preparePropsStartLevelNum = 20;
    int winstreakStartLevelNum = 66;
    int piggyBankStartLv = 45;
    int piggyBankID = 1;
    std::string piggyBankStartTime = "2025-07-22 00:00:00";
    std::string piggyBankEndTime = "2025-07-29 23:59:59";
    int dailyRewardStartLevel = 40;
    int waterRacingStartLevel = 80;

    static OnlineConfig Default() { return OnlineConfig(); }

    // Reads the whole file; a member missing keeps its default, a member of
    // another JSON type or text that is not JSON fails the read (false, with
    // the reason in `error`) and leaves `out` alone.
    static bool Parse(std::string_view text, OnlineConfig& out, std::string& error);

    // A listed, non-empty open id (exact match).
    bool IsGM(const std::string& openId) const;

    // Open when id > 0, both texts read as local date-times and
    // start <= nowMs <= end.
    static bool IsWindowOpen(int id, const std::string& start, const std::string& end,
                             int64_t nowMs);
};
