#pragma once
// What a player finds the first time it asks for its mails or its invited
// friends: a few mails of its own (with and without rewards, sent over the last
// days) and the friends who joined through its shares, from the player seed
// file. Without a file nothing is added, so tests see only what they make.
#include <string>

#include "standin/MailService.h"
#include "standin/ServiceTypes.h"

namespace standin {

class PlayerSeed {
  public:
    PlayerSeed(ServiceContext context, MailService& mail);
    // Seeds `openId` once; later calls for it do nothing.
    void Welcome(const std::string& openId);

  private:
    ServiceContext ctx_;
    MailService& mail_;
    eng::Json seed_;  // null without a readable file
};

}  // namespace standin
