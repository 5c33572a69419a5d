#pragma once
// The small outside services:
//   GET  /cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json   the published remote config file
//   POST /wechat/contentcheck/game_nickname_avatar_check {"ak","openid","nickname","avatar"}
//        -> {"msg":"success"} or {"msg":<why not>}
//   GET  /api/iploc5/search/city                          -> {"ok":1,"province","city"}
//   POST /prax/Exchange/drawAwards {"channel","exchangeCode","userid","sign"}
//        -> {"errcode":0,"data":{"awardList":{"<reward id>":"<count>"}}} once per user and code
//   GET  /appsharematter/index?mattercid=N -> {"code":200,"data":{"share_title","share_image"}}
#include "standin/ServiceTypes.h"

namespace standin {

class OutsideServices {
  public:
    static constexpr int kRedeemOk = 0;
    static constexpr int kRedeemBadRequest = 40000;
    static constexpr int kRedeemBadSign = 40001;
    static constexpr int kRedeemUnknownCode = 40004;
    static constexpr int kRedeemUsed = 40005;

    explicit OutsideServices(ServiceContext context) : ctx_(context) {}

    Reply RemoteConfig() const;
    Reply ContentCheck(const eng::JsonReader& body) const;
    Reply IpLookup() const;
    Reply Redeem(const eng::JsonReader& body);
    Reply ShareMaterial(const std::map<std::string, std::string>& params) const;

    // The sign the exchange expects (the client computes the same).
    static std::string RedeemSign(const std::string& channel, const std::string& code,
                                  const std::string& userId);

  private:
    ServiceContext ctx_;
};

}  // namespace standin
