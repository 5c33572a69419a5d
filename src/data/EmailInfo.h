#pragma once
// One mail of the player's server mailbox, as the mail list reply gives it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MyTimeUtils.h"
#include "data/RewardPair.h"

struct EmailInfo {
    std::string emailId;
    int emailType = 0;
    std::string xopenId;
    std::string title;
    std::string content;
    MyDateTime createTime;  // as the text states it (its own zone, not converted)
    int status = 1;         // 0 deleted, 1 unread, 2 read (and claimed)
    std::vector<RewardPair> rewardList;

    bool HasReward() const { return !rewardList.empty(); }
    bool IsUnread() const { return status == 1; }
    bool IsReaded() const { return status == 2; }
    bool IsDeleted() const { return status == 0; }
    void SetToReaded() { status = 2; }
    void SetToDelete() { status = 0; }
    // "yyyy-MM-dd HH:mm".
    std::string GetDateTime() const;

    // Mails carry coins, energy, infinite energy and the props only.
    static bool IsValidReward(int rewardId, int rewardCount);
    // An ISO 8601 date-time ("2025-06-11T14:05:00", with optional fraction
    // and zone "Z" or "+08:00"); nullopt when the text is none.
    static std::optional<MyDateTime> ParseIsoDateTime(std::string_view text);
};
