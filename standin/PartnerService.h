#pragma once
// The login platform's partner service, /partner/partnerApi, raw JSON bodies.
//   {"api":"zv_issue","appid","openid"} -> {"code":0,"token"}: the desktop
//       host's sign-in asks for a token for its account.
//   {"api":"zv_token","platform","appid","token"} -> {"code":0,"msg":"ok","openid"}
//       for a token issued here for that app in the last day; otherwise a
//       non-zero code with a "msg".
#include "standin/ServiceTypes.h"

namespace standin {

class PartnerService {
  public:
    static constexpr int kOk = 0;
    static constexpr int kBadRequest = 400;
    static constexpr int kBadToken = 401;
    static constexpr int64_t kTokenLifeMs = 24 * 3600 * 1000LL;

    explicit PartnerService(ServiceContext context) : ctx_(context) {}
    Reply Handle(const eng::JsonReader& body);

  private:
    Reply Issue(const eng::JsonReader& body);
    Reply Check(const eng::JsonReader& body);
    ServiceContext ctx_;
};

}  // namespace standin
