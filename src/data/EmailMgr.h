#pragma once
// What the game knows of the player's server mailbox outside the mail
// screens: whether the mail red point shows, and the mail that makes up the
// week card's missed daily rewards.
//
// For the screens: hasUnreadEmail is the red point (the side menu and the
// home panel read it; the mail dialog writes it when it closes); the mail
// red-point event (EventMgr::OnEmailRedPointEvent) follows each change made
// here.
#include <cstdint>
#include <string>

#include "core/MyTimeUtils.h"
#include "engine/core/Component.h"

class EmailMgr : public eng::Component {
  public:
    EmailMgr();  // a second instance throws "====>EmailMgr Already Exist!"
    ~EmailMgr() override;
    static EmailMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "EmailMgr"; }

    // Data ready: nothing to bind (the flag is rebuilt every run).
    void Init() {}
    // Fetches the signed-in player's mailbox (the home screen at start-up):
    // an unread mail sets hasUnreadEmail, and the red-point event follows.
    void InitEmailList();
    // Sends the mail with `replenishDay` days of the week card's daily
    // reward, missed between the two dates; when the mail service refuses, the
    // rewards are granted here at once and saved. Either way the week card's
    // last claim moves to yesterday (never backwards), so the same days are
    // not made up twice; with no open id yet nothing is sent and nothing moves.
    void SendEmailForWCReplenish(int replenishDay, const MyDateTime& beginDate,
                                 const MyDateTime& endDate);
    // "2026年03月09日", or "2026年03月09日-2026年03月10日" over two calendar days.
    static std::string ReplenishDateText(const MyDateTime& beginDate, const MyDateTime& endDate);

    bool hasUnreadEmail = false;

  private:
    static void WeekCardMadeUp(int64_t claimedTimeMs);
    static void GrantReplenish(int replenishDay);
    static inline EmailMgr* sInstance = nullptr;
};
