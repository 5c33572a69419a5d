/*
 * Issues login tokens and later tells which open id a token belongs to. Handle picks the step by
 * "api": Issue writes a row to the tokens table, and Check looks it up by token and app.
 * PayService reads the same table, so a change to its columns or to the token life affects orders
 * as well.
 */
#include "standin/PartnerService.h"

#include "engine/platform/Clock.h"

namespace standin {

namespace {
Reply Answer(int code, const std::string& msg) {
    eng::Json j;
    j["code"] = code;
    j["msg"] = msg;
    return Reply::Of(j);
}
}  // namespace

Reply PartnerService::Handle(const eng::JsonReader& body) {
    std::string api;
    body.Req("api", api);
    if (!body.ok()) return Answer(kBadRequest, body.error());
    if (api == "zv_issue") return Issue(body);
    if (api == "zv_token") return Check(body);
    return Answer(kBadRequest, "unknown api");
}

// Each call adds a new token and leaves the earlier ones alone, so they run out by their own age.
Reply PartnerService::Issue(const eng::JsonReader& body) {
    std::string appId, openId;
    body.Req("appid", appId).Req("openid", openId);
    if (body.ok() && (appId.empty() || openId.empty())) body.Fail("appid and openid are needed");
    if (!body.ok()) return Answer(kBadRequest, body.error());
    std::string token = eng::Random::SecureHex(24);
    ctx_.db.Prepare("INSERT INTO tokens (token, openid, appid, issuedMs) VALUES (?1, ?2, ?3, ?4)")
        .Bind(token, openId, appId, ctx_.Now())
        .Run();
    eng::Json j;
    j["code"] = kOk;
    j["token"] = token;
    return Reply::Of(j);
}

Reply PartnerService::Check(const eng::JsonReader& body) {
    std::string platform, appId, token;
    body.Req("platform", platform).Req("appid", appId).Req("token", token);
    if (!body.ok()) return Answer(kBadRequest, body.error());
    // The oldest issue time accepted is now minus 86,400,000 ms, and a token exactly that old
    // still passes. Checking does not use the token up.
    auto q = ctx_.db.Prepare(
        "SELECT openid FROM tokens WHERE token = ?1 AND appid = ?2 AND issuedMs >= ?3");
    if (token.empty() || !q.Bind(token, appId, ctx_.Now() - kTokenLifeMs).Step())
        return Answer(kBadToken, "token invalid or expired");
    // The usual answer is parsed back so that "openid" can be added beside its code and msg.
    Reply r = Answer(kOk, "ok");
    eng::Json j = eng::Json::parse(r.body);
    j["openid"] = q.Text(0);
    return Reply::Of(j);
}

}  // namespace standin
