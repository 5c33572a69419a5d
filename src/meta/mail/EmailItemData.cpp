/*
 * Decides which mails are listed, in what order, and how several of them are summed up. BuildRows
 * drops missing and deleted mails before sorting, which lets CompareTo read its mails without
 * checks. The EmailRules functions are separate helpers that work on the plain mail list and leave
 * it unchanged.
 */
#include "meta/mail/EmailItemData.h"

#include <algorithm>

#include "core/MyTimeUtils.h"
#include "core/Saturate.h"

namespace {

// Numeric ids compare as numbers (so "10" follows "9"); any other text as text.
int CompareIds(const std::string& a, const std::string& b) {
    // An empty id is not a number and is compared as text.
    auto digits = [](const std::string& s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Compares digit strings without converting them, so no length can overflow. Leading zeros go
    // first, then the shorter string is the smaller number: "007" becomes "7" and sorts below
    // "10". Equal lengths compare digit by digit.
    if (digits(a) && digits(b)) {
        const auto strip = [](const std::string& s) {
            const size_t first = s.find_first_not_of('0');
            return first == std::string::npos ? std::string("0") : s.substr(first);
        };
        const std::string x = strip(a), y = strip(b);
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        return x.compare(y) < 0 ? -1 : (x.compare(y) > 0 ? 1 : 0);
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

// Both rows must hold a mail, as the pointers are followed unchecked.
int EmailItemData::CompareTo(const EmailItemData& other) const {
    const EmailInfo& a = *emailInfo;
    const EmailInfo& b = *other.emailInfo;
    if (a.IsReaded() != b.IsReaded()) return a.IsReaded() ? -1 : 1;
    const int64_t ta = MyTimeUtils::GetMs(a.createTime);
    const int64_t tb = MyTimeUtils::GetMs(b.createTime);
    if (ta != tb) return ta > tb ? -1 : 1;
    // Negated to put the larger id first: for "9" against "10" CompareIds gives -1, so this
    // returns 1 and "10" leads.
    return -CompareIds(a.emailId, b.emailId);
}

std::vector<EmailItemData> EmailItemData::BuildRows(
    const std::vector<std::shared_ptr<EmailInfo>>& mails) {
    std::vector<EmailItemData> rows;
    for (const auto& mail : mails)
        if (mail && !mail->IsDeleted()) rows.emplace_back(mail);
    // Ids such as "7" and "007" can still tie, and the stable sort then keeps their mailbox order.
    std::stable_sort(rows.begin(), rows.end(), [](const EmailItemData& x, const EmailItemData& y) {
        return x.CompareTo(y) < 0;
    });
    return rows;
}

namespace EmailRules {

BadgeTexts BadgeTextsFor(const EmailInfo& mail) {
    if (mail.HasReward()) return {"未领取", "已领取"};
    return {"未读", "已读"};
}

// Missing mails are skipped. Rewards of 5 and 3 with the same id become one entry of 8, at the
// place where the id first appeared.
std::vector<RewardPair> GetRewardFromList(const std::vector<std::shared_ptr<EmailInfo>>& mails) {
    std::vector<RewardPair> totals;
    for (const auto& mail : mails) {
        if (!mail) continue;
        for (const RewardPair& r : mail->rewardList) {
            auto it = std::find_if(totals.begin(), totals.end(),
                                   [&](const RewardPair& t) { return t.rewardId == r.rewardId; });
            if (it == totals.end())
                totals.push_back(r);
            else
                it->rewardCount = SaturatingAdd(it->rewardCount, r.rewardCount);
        }
    }
    return totals;
}

std::vector<std::shared_ptr<EmailInfo>> WithStatus(
    const std::vector<std::shared_ptr<EmailInfo>>& mails, int status) {
    std::vector<std::shared_ptr<EmailInfo>> out;
    for (const auto& mail : mails)
        if (mail && mail->status == status) out.push_back(mail);
    return out;
}

// Expects no null entries; a list from WithStatus meets this.
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<EmailInfo>>& mails) {
    std::vector<std::string> ids;
    for (const auto& mail : mails) ids.push_back(mail->emailId);
    return ids;
}

// A null list counts as having nothing unread.
bool AnyUnread(const std::vector<std::shared_ptr<EmailInfo>>* mails) {
    if (!mails) return false;
    return std::any_of(mails->begin(), mails->end(),
                       [](const auto& mail) { return mail && mail->IsUnread(); });
}

}  // namespace EmailRules
