/*
 * Records paid orders and hands them back until the game reports them delivered. Handle first
 * turns the token into an open id, and Pay, List and Deliver then work for that player alone. An
 * order moves from paid to delivered and its row is kept, so its id stays taken.
 */
#include "standin/PayService.h"

#include <charconv>

#include "standin/PartnerService.h"

namespace standin {

namespace {
// These words are stored in the orders table, so changing one would cut off the rows already saved
// with it.
constexpr const char* kPaid = "paid";
constexpr const char* kDelivered = "delivered";

// The whole text must be one positive int: "12" gives 12, while "", "12a", "0", "-3" and a number
// too large for int are refused.
bool ReadProduct(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out > 0;
}

Reply Answer(int code, const std::string& msg) {
    eng::Json j;
    j["code"] = code;
    j["msg"] = msg;
    return Reply::Of(j);
}
}  // namespace

// An empty result means the token is missing, unknown or too old, and Handle relies on that to
// refuse it. Unlike PartnerService::Check, no app id is compared.
std::string PayService::OpenIdOf(const std::string& token) const {
    if (token.empty()) return {};
    auto q = ctx_.db.Prepare("SELECT openid FROM tokens WHERE token = ?1 AND issuedMs >= ?2");
    return q.Bind(token, ctx_.Now() - PartnerService::kTokenLifeMs).Step() ? q.Text(0)
                                                                           : std::string();
}

Reply PayService::Handle(const eng::JsonReader& body) {
    std::string api, token;
    body.Req("api", api).Req("token", token);
    if (!body.ok()) return Answer(kBadRequest, body.error());
    const std::string openId = OpenIdOf(token);
    if (openId.empty()) return Answer(kBadToken, "token invalid or expired");
    if (api == "pay") return Pay(body, openId);
    if (api == "list") return List(openId);
    if (api == "deliver") return Deliver(body, openId);
    return Answer(kBadRequest, "unknown api");
}

Reply PayService::Pay(const eng::JsonReader& body, const std::string& openId) {
    std::string orderId, productId, price;
    body.Req("orderId", orderId).Req("productId", productId).Req("price", price);
    int product = 0;
    if (body.ok() && (orderId.empty() || !ReadProduct(productId, product)))
        body.Fail("orderId and a product id are needed");
    if (!body.ok()) return Answer(kBadRequest, body.error());
    // A repeated order answers ok without touching the row, even if the product or price differs.
    // A client may thus retry after a lost reply, and an order already delivered does not turn
    // back to paid.
    auto owner = ctx_.db.Prepare("SELECT openid FROM orders WHERE orderId = ?1");
    if (owner.Bind(orderId).Step())
        return owner.Text(0) == openId ? Answer(kOk, "ok") : Answer(kNotYours, "not your order");
    ctx_.db
        .Prepare(
            "INSERT INTO orders (orderId, openid, productId, price, status, paidMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(orderId, openId, product, price, kPaid, ctx_.Now())
        .Run();
    return Answer(kOk, "ok");
}

Reply PayService::List(const std::string& openId) {
    // Orders paid in the same millisecond fall back on rowid, which keeps their order steady.
    auto q = ctx_.db.Prepare(
        "SELECT orderId, productId FROM orders WHERE openid = ?1 AND status = ?2 "
        "ORDER BY paidMs, rowid");
    q.Bind(openId, kPaid);
    eng::Json orders = eng::Json::array();
    while (q.Step()) {
        eng::Json o;
        o["orderId"] = q.Text(0);
        o["productId"] = q.Int(1);
        orders.push_back(o);
    }
    eng::Json j;
    j["code"] = kOk;
    j["orders"] = orders;
    return Reply::Of(j);
}

Reply PayService::Deliver(const eng::JsonReader& body, const std::string& openId) {
    std::string orderId;
    body.Req("orderId", orderId);
    if (!body.ok()) return Answer(kBadRequest, body.error());
    // The open id in the condition keeps a player from closing another's order; that case and an
    // unknown id both change no row and get the same answer. Delivering twice answers ok again,
    // because SQLite counts a matched row as changed even when its value stays the same.
    ctx_.db.Prepare("UPDATE orders SET status = ?1 WHERE orderId = ?2 AND openid = ?3")
        .Bind(kDelivered, orderId, openId)
        .Run();
    return ctx_.db.Changes() > 0 ? Answer(kOk, "ok") : Answer(kNotYours, "no such order");
}

}  // namespace standin
