#pragma once
// Every stand-in service behind one entry point. Requests are served one at a
// time (the HTTP layer may call from several threads); data lives in
// <dataDir>/services.db and survives restarts.
//
// Paths: /game/<login|upload|pass|rank|rankHistory|rankAward|wxuser|wxshare|
// getShareFriends|EmailApi> (percent-encoded JSON), /partner/partnerApi,
// /pay/order (PayService.h), and
// the outside services listed in OutsideServices.h.
#include <memory>
#include <mutex>
#include <string>

#include "standin/GameServer.h"
#include "standin/MailService.h"
#include "standin/OutsideServices.h"
#include "standin/PartnerService.h"
#include "standin/PayService.h"
#include "standin/PlayerSeed.h"
#include "standin/ServiceTypes.h"

namespace standin {

class Services {
  public:
    // Null, with `error` set, when the database cannot open.
    static std::unique_ptr<Services> Open(ServicesConfig config, std::string* error);

    Reply Handle(const Request& request);

  private:
    Services(ServicesConfig config, std::unique_ptr<ServicesDb> db);
    void SeedOnce();
    Reply Route(const Request& request);

    ServicesConfig config_;
    std::unique_ptr<ServicesDb> db_;
    GameServer game_;
    MailService mail_;
    PartnerService partner_;
    PayService pay_;
    OutsideServices outside_;
    PlayerSeed newcomers_;
    std::mutex mutex_;
};

}  // namespace standin
