#pragma once
// The mail commands under /game/EmailApi: "load" answers the player's own
// mails ("UMail") and the mails to every player ("GMail"); "read" and "del"
// change their state for that player; "add" sends a player a mail of its own
// (every receiver must be the sender) and answers the bare JSON string
// "success".
#include "standin/ServiceTypes.h"

namespace standin {

class MailService {
  public:
    static constexpr int kUserMail = 1;
    static constexpr int kGlobalMail = 2;
    static constexpr int kDeleted = 0, kUnread = 1, kRead = 2;

    explicit MailService(ServiceContext context) : ctx_(context) {}

    Reply Handle(const eng::JsonReader& body);
    // Adds a mail, created now unless `createdMs` says when; an empty owner
    // sends it to every player. False when the rewards are not a list of
    // {"name": int, "value": int}.
    bool Add(const std::string& owner, int type, const std::string& title,
             const std::string& content, const std::string& expireTime, const eng::Json& rewards,
             int64_t createdMs = -1);

  private:
    Reply Load(const std::string& openId);
    Reply Mark(const eng::JsonReader& body, const std::string& openId, int status);
    Reply AddFromRequest(const eng::JsonReader& body, const std::string& sender);

    ServiceContext ctx_;
};

}  // namespace standin
