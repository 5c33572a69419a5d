#include "data/EmailMgr.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/EmailInfo.h"
#include "data/UserItemMgr.h"
#include "data/WeekCardRewards.h"
#include "engine/core/StrFormat.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"
#include "ui/ToastMgr.h"

EmailMgr::EmailMgr() {
    if (sInstance) throw std::logic_error("====>EmailMgr Already Exist!");
    sInstance = this;
}

EmailMgr::~EmailMgr() {
    if (sInstance == this) sInstance = nullptr;
}

namespace {
void RaiseRedPoint() {
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnEmailRedPointEvent();
}
}  // namespace

void EmailMgr::InitEmailList() {
    MyHttp* http = MyHttp::Instance();
    if (!http) return;
    http->GetEmail(PlayerInfo::Get().openId(), [](bool ok, auto mails) {
        EmailMgr* self = EmailMgr::Instance();
        if (!ok || !self) return;
        // Never cleared here: only the mail dialog knows that all were read.
        if (std::any_of(mails->begin(), mails->end(), [](const auto& m) { return m->IsUnread(); }))
            self->hasUnreadEmail = true;
        RaiseRedPoint();
    });
}

std::string EmailMgr::ReplenishDateText(const MyDateTime& beginDate, const MyDateTime& endDate) {
    auto format = [](const MyDateTime& d) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d年%02d月%02d日", d.year, d.month, d.day);
        return std::string(text);
    };
    std::string text = format(beginDate);
    // Appended piece by piece: GCC 12 at -O3 flags `"-" + std::string` with a
    // false -Wrestrict.
    if (!MyTimeUtils::IsSameDay(beginDate, endDate)) text.append("-").append(format(endDate));
    return text;
}

void EmailMgr::SendEmailForWCReplenish(int replenishDay, const MyDateTime& beginDate,
                                       const MyDateTime& endDate) {
    const std::string timeText = ReplenishDateText(beginDate, endDate);
    MyHttp* http = MyHttp::Instance();
    if (!http || PlayerInfo::Get().openId().empty()) {
        // Nothing would answer: keep the days for the next start.
        MyLog::Info("SendEmailForWCReplenish 未发送: 没有 openid");
        return;
    }
    // Yesterday as of the check, so today's reward stays claimable.
    const int64_t claimedTimeMs = MyTimeUtils::Now() - MyTimeUtils::kDayMs;
    http->SendWCEmail(
        replenishDay, timeText, WeekCardDailyRewards(),
        [replenishDay, timeText, claimedTimeMs](bool ok) {
            MyLog::Info(eng::StrFormat("SendEmailForWCReplenish 结果:{0}", ok ? "True" : "False"));
            if (ok) {
                if (EmailMgr* self = EmailMgr::Instance()) self->hasUnreadEmail = true;
                WeekCardMadeUp(claimedTimeMs);
                if (DataMgr* data = DataMgr::Instance()) data->SaveAtEndOfFrame();
                RaiseRedPoint();
                return;
            }
            GrantReplenish(replenishDay);
            WeekCardMadeUp(claimedTimeMs);
            // Granted outside any screen: on disk before anything else can fail.
            if (DataMgr* data = DataMgr::Instance()) data->Save();
            if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
            if (ToastMgr* toast = ToastMgr::Instance())
                toast->Tips(timeText + "周卡每日奖励已发放!");
        });
}

void EmailMgr::WeekCardMadeUp(int64_t claimedTimeMs) {
    if (!DataMgr::Instance()) return;
    // A claim made today while the mail was on its way stays.
    int64_t& claimed = DataMgr::GameData().userItemInfo.wcClaimedTimeMs;
    claimed = std::max(claimed, claimedTimeMs);
}

void EmailMgr::GrantReplenish(int replenishDay) {
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items) return;
    for (const RewardPair& pair : WeekCardDailyRewards())
        items->AddReward({pair.rewardId, pair.rewardCount * replenishDay});
}
