/*
 * Reads the remote configuration text into a fresh record and hands it over only when the whole
 * read succeeded. The two queries work on plain values: one looks an open id up in the loaded
 * list, the other compares a given time with a start and end text.
 */
#include "net/OnlineConfig.h"

#include <algorithm>

#include "core/MyTimeUtils.h"
#include "engine/platform/Json.h"

bool OnlineConfig::Parse(std::string_view text, OnlineConfig& out, std::string& error) {
    auto r = eng::JsonReader::Parse(text);
    // A text such as [1] is valid JSON but no object, so it is failed here before the optional
    // members are read.
    if (r.ok() && !r.IsObject()) r.Fail("the remote config is not a JSON object");
    // Starting from a new record means a missing member takes the built-in default, not the value
    // out held before.
    OnlineConfig c;
    r.Opt("gameName", c.gameName)
        .Opt("ignoreVersion", c.ignoreVersion)
        .Opt("gmIDs", c.gmIDs)
        .Opt("nXCoinsReward", c.nXCoinsReward)
        .Opt("endlessTeasureStartLv", c.endlessTeasureStartLv)
        .Opt("endlessTeasureID", c.endlessTeasureID)
        .Opt("endlessTeasureStartTime", c.endlessTeasureStartTime)
        .Opt("endlessTeasureEndTime", c.endlessTeasureEndTime)
        .Opt("oneRMBGiftStartLevel", c.oneRMBGiftStartLevel)
        .Opt("weeklyCardStartLevel", c.weeklyCardStartLevel)
        .Opt("preparePropsStartLevelNum", c.preparePropsStartLevelNum)
        .Opt("winstreakStartLevelNum", c.winstreakStartLevelNum)
        .Opt("piggyBankStartLv", c.piggyBankStartLv)
        .Opt("piggyBankID", c.piggyBankID)
        .Opt("piggyBankStartTime", c.piggyBankStartTime)
        .Opt("piggyBankEndTime", c.piggyBankEndTime)
        .Opt("dailyRewardStartLevel", c.dailyRewardStartLevel)
        .Opt("waterRacingStartLevel", c.waterRacingStartLevel);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = std::move(c);
    return true;
}

bool OnlineConfig::IsGM(const std::string& openId) const {
    // The empty check keeps a player without an open id from matching an empty list entry.
    return !openId.empty() && std::find(gmIDs.begin(), gmIDs.end(), openId) != gmIDs.end();
}

// An id of 0 or less closes the window before the times are read, and an unreadable time closes it
// too. With an end of 23:59:59, the window is open at 23:59:59.999 and closed at midnight.
bool OnlineConfig::IsWindowOpen(int id, const std::string& start, const std::string& end,
                                int64_t nowMs) {
    if (id <= 0) return false;
    const auto from = MyTimeUtils::ParseDateTime(start);
    const auto to = MyTimeUtils::ParseDateTime(end);
    // The end names a whole second: it is open until that second is over.
    return from && to && *from <= nowMs && nowMs < *to + 1000;
}
