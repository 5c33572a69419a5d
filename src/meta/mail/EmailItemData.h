#pragma once
// One row of the mail list, and the rules the list and its actions follow:
// which mails are listed and in what order, what a row's badge says, and what
// claiming several mails at once adds up to.
#include <memory>
#include <string>
#include <vector>

#include "data/EmailInfo.h"
#include "data/RewardPair.h"
#include "ui/BaseSVData.h"

struct EmailItemData : BaseSVData {
    static constexpr float kHeight = 110;
    std::shared_ptr<EmailInfo> emailInfo;

    EmailItemData() = default;
    explicit EmailItemData(std::shared_ptr<EmailInfo> info) : emailInfo(std::move(info)) {}
    float height() const override { return kHeight; }

    // Negative when this row comes first, positive when the other does, 0 for
    // the same place. Read mails before unread ones, then the later creation
    // time first; equal times fall back to the mail id (the larger first), so
    // the order is the same on every refresh and no two rows are each "later".
    int CompareTo(const EmailItemData& other) const;
    // The list's rows: every mail that is not deleted, sorted by CompareTo.
    static std::vector<EmailItemData> BuildRows(
        const std::vector<std::shared_ptr<EmailInfo>>& mails);
};

namespace EmailRules {

// The two badge labels of a row: {unread badge, read badge}.
struct BadgeTexts {
    const char* unread;
    const char* read;
};
// "未领取" / "已领取" for a mail with rewards, "未读" / "已读" without.
BadgeTexts BadgeTextsFor(const EmailInfo& mail);

// The rewards of the mails summed by reward id: one total per id, ids in the
// order they first appear.
std::vector<RewardPair> GetRewardFromList(const std::vector<std::shared_ptr<EmailInfo>>& mails);

// The mails with a status, in mailbox order, and their ids.
std::vector<std::shared_ptr<EmailInfo>> WithStatus(
    const std::vector<std::shared_ptr<EmailInfo>>& mails, int status);
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<EmailInfo>>& mails);

// Whether any mail is still unread (the mail red point).
bool AnyUnread(const std::vector<std::shared_ptr<EmailInfo>>* mails);

}  // namespace EmailRules
