/*
 * Answers the small services the game calls outside its own server: remote config, nickname check,
 * location lookup, code redemption and share material. Most replies come from the configuration or
 * the request alone. Redeem is the one that uses the database, reading the awards of a code and
 * recording who has used it. Refusals in the JSON replies are told by a code or message inside the
 * body.
 */
#include "standin/OutsideServices.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Md5.h"

namespace standin {

namespace {

// Nicknames the check refuses: enough to see both answers on the desktop.
constexpr const char* kRefusedWords[] = {"违规", "fuck", "admin"};

eng::Json RedeemAnswer(int code, const std::string& msg) {
    eng::Json j;
    j["errcode"] = code;
    j["errmsg"] = msg;
    return j;
}

}  // namespace

Reply OutsideServices::RemoteConfig() const {
    // The file is opened anew for each request, so an edit shows in the next reply without a
    // restart. An empty file still answers 200, with an empty body.
    std::ifstream in(ctx_.config.remoteConfigFile, std::ios::binary);
    if (!in) return Reply::NotFound();
    std::stringstream text;
    text << in.rdbuf();
    return {200, text.str(), "application/json"};
}

// The first failed test decides the message: unreadable body, then key, then nickname. With no
// access key configured every readable request is refused, so an empty "ak" cannot match an unset
// key.
Reply OutsideServices::ContentCheck(const eng::JsonReader& body) const {
    std::string ak, openId, nickName, avatar;
    body.Req("ak", ak).Req("openid", openId).Req("nickname", nickName).Req("avatar", avatar);
    eng::Json j;
    if (!body.ok())
        j["msg"] = "bad request: " + body.error();
    else if (ctx_.config.accessKey.empty() || ak != ctx_.config.accessKey)
        j["msg"] = "invalid ak";
    else if (nickName.empty())
        j["msg"] = "empty nickname";
    else {
        j["msg"] = "success";
        // The search is by substring and exact in case, so "myadmin" is refused too.
        for (const char* word : kRefusedWords)
            if (nickName.find(word) != std::string::npos) j["msg"] = "risky content";
    }
    return Reply::Of(j);
}

// The caller's address plays no part; the configured province is the answer for everyone.
Reply OutsideServices::IpLookup() const {
    eng::Json j;
    j["ok"] = 1;
    j["province"] = ctx_.config.province;
    j["city"] = "";
    return Reply::Of(j);
}

// Three MD5 hex digests are joined in this fixed order, 96 characters in all. For channel "a",
// code "B1" and user "7" they are those of "channel=a", "exchangeCode=B1" and "userid=7". Another
// order or spelling gives a sign that Redeem refuses.
std::string OutsideServices::RedeemSign(const std::string& channel, const std::string& code,
                                        const std::string& userId) {
    return eng::Md5Hex("channel=" + channel) + eng::Md5Hex("exchangeCode=" + code) +
           eng::Md5Hex("userid=" + userId);
}

Reply OutsideServices::Redeem(const eng::JsonReader& body) {
    std::string channel, code, userId, sign;
    body.Req("channel", channel).Req("exchangeCode", code).Req("userid", userId).Req("sign", sign);
    if (body.ok() && (code.empty() || userId.empty()))
        body.Fail("exchangeCode and userid are needed");
    if (!body.ok()) return Reply::Of(RedeemAnswer(kRedeemBadRequest, body.error()));
    if (sign != RedeemSign(channel, code, userId))
        return Reply::Of(RedeemAnswer(kRedeemBadSign, "sign error"));
    auto q = ctx_.db.Prepare("SELECT awards FROM redeem_codes WHERE code = ?1");
    if (!q.Bind(code).Step()) return Reply::Of(RedeemAnswer(kRedeemUnknownCode, "no such code"));
    std::string awards = q.Text(0);
    // The insert is both the test and the record of use: a pair of code and user already present
    // is ignored, which needs a unique key on the two. Other users can still redeem the same code.
    // Changes() must be read before any other write on this connection.
    ctx_.db.Prepare("INSERT OR IGNORE INTO redeem_used (code, userid) VALUES (?1, ?2)")
        .Bind(code, userId)
        .Run();
    if (ctx_.db.Changes() == 0) return Reply::Of(RedeemAnswer(kRedeemUsed, "code already used"));
    eng::Json j = RedeemAnswer(kRedeemOk, "ok");
    j["data"]["awardList"] = eng::Json::parse(awards, nullptr, false);
    return Reply::Of(j);
}

Reply OutsideServices::ShareMaterial(const std::map<std::string, std::string>& params) const {
    auto it = params.find("mattercid");
    eng::Json j;
    // The id becomes part of an image path, so only digits are let through: "12" gives
    // share/material_12.png, while "12a" or "../1" gets the 404 code.
    if (it == params.end() || it->second.empty() ||
        it->second.find_first_not_of("0123456789") != std::string::npos) {
        j["code"] = 404;
        j["msg"] = "no such material";
        return Reply::Of(j);
    }
    j["code"] = 200;
    j["data"]["share_title"] = "一起来玩方块滑动消除!";
    j["data"]["share_image"] = "share/material_" + it->second + ".png";
    return Reply::Of(j);
}

}  // namespace standin
