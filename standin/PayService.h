#pragma once
// The store's stand-in, /pay/order, raw JSON bodies. Orders are kept per
// player (the open id behind a token of the partner service), so an order
// paid before the game went down is still there to deliver after a restart.
//   {"api":"pay","token","orderId","productId","price"} -> {"code":0}: the
//       host records a paid order (paying the same order again changes
//       nothing; another player's order id is refused).
//   {"api":"list","token"} -> {"code":0,"orders":[{"orderId","productId"}]}:
//       the player's paid orders not yet delivered, oldest first.
//   {"api":"deliver","token","orderId"} -> {"code":0}: the game delivered it.
#include "standin/ServiceTypes.h"

namespace standin {

class PayService {
  public:
    static constexpr int kOk = 0;
    static constexpr int kBadRequest = 400;
    static constexpr int kBadToken = 401;
    static constexpr int kNotYours = 403;

    explicit PayService(ServiceContext context) : ctx_(context) {}
    Reply Handle(const eng::JsonReader& body);

  private:
    // The open id of a token the partner service issued in the last day.
    std::string OpenIdOf(const std::string& token) const;
    Reply Pay(const eng::JsonReader& body, const std::string& openId);
    Reply List(const std::string& openId);
    Reply Deliver(const eng::JsonReader& body, const std::string& openId);
    ServiceContext ctx_;
};

}  // namespace standin
