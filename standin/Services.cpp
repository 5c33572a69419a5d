/*
 * Routes each request by its path to the service that answers it, and prepares the database before
 * the first request. Open creates the database, runs the one-time seed and then, if configured,
 * fills the rank boards. The services all work on the one connection and the one config that this
 * object owns. Game paths carry percent-encoded JSON and the other posts raw JSON; a body that
 * fails to parse travels on with its error, so the receiving handler can answer for it.
 */
#include "standin/Services.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UrlEncoding.h"
#include "standin/RankSeed.h"

namespace standin {

namespace {
constexpr const char* kGamePrefix = "/game/";
constexpr const char* kRemoteConfigPath = "/cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json";
}  // namespace

std::unique_ptr<Services> Services::Open(ServicesConfig config, std::string* error) {
    auto db = ServicesDb::Open(config.dataDir, error);
    if (!db) return nullptr;
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<Services> services(new Services(std::move(config), std::move(db)));
    services->SeedOnce();
    if (services->config_.seedRankedPlayers) {
        const int64_t now = ServiceContext{*services->db_, services->config_}.Now();
        RankSeed::Ensure(*services->db_, eng::LocalWeekIndex(now), eng::LocalWeekStartMs(now));
    }
    return services;
}

// Members are built in the order the class declares them, so config_ and db_ must stay ahead of
// the services that take references to them, and mail_ ahead of newcomers_. The contexts use the
// members, because the parameters have been moved from by then.
Services::Services(ServicesConfig config, std::unique_ptr<ServicesDb> db)
    : config_(std::move(config)),
      db_(std::move(db)),
      game_({*db_, config_}),
      mail_({*db_, config_}),
      partner_({*db_, config_}),
      pay_({*db_, config_}),
      outside_({*db_, config_}),
      newcomers_({*db_, config_}, mail_) {}

// A new database gets the mails to every player and the redeem codes of the
// seed file, once.
void Services::SeedOnce() {
    // The marker row decides, not the tables' contents. When the file is missing or is not an
    // object, the function returns before writing the marker, so the next start tries again.
    if (db_->Prepare("SELECT 1 FROM meta WHERE key = 'seeded'").Step()) return;
    std::ifstream in(config_.seedFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto seed = eng::JsonReader::Parse(text.str());
    if (!in || !seed.IsObject()) {
        eng::Log::Error("===>services: no seed file at " + config_.seedFile);
        return;
    }
    // The codes and the marker share a transaction: a process that dies before the commit leaves
    // no marker, and the next start seeds again.
    db_->Begin();
    for (const auto& m : seed.Items("mails")) {
        std::string title, content, expire;
        eng::Json rewards = eng::Json::array();
        m.Req("title", title).Req("content", content).Req("expireTime", expire);
        m.Opt("rewards", rewards);
        if (seed.ok()) mail_.Add("", MailService::kGlobalMail, title, content, expire, rewards);
    }
    // The conditional produces a temporary, which the const reference keeps alive for the loop. A
    // file without codes gives an empty object and no inserts.
    const eng::Json& codes =
        seed.value().contains("redeemCodes") ? seed.value()["redeemCodes"] : eng::Json::object();
    for (auto it = codes.begin(); it != codes.end(); ++it)
        db_->Prepare("INSERT OR IGNORE INTO redeem_codes (code, awards) VALUES (?1, ?2)")
            .Bind(it.key(), it.value().dump())
            .Run();
    db_->Prepare("INSERT INTO meta (key, value) VALUES ('seeded', '1')").Run();
    db_->Commit();
    if (!seed.ok()) eng::Log::Error("===>services: seed file: " + seed.error());
}

Reply Services::Handle(const Request& request) {
    // Held for the whole request, because Begin and Commit act on the shared connection: two
    // interleaved requests would mix their writes in one transaction.
    std::lock_guard lock(mutex_);
    return Route(request);
}

Reply Services::Route(const Request& r) {
    const std::string& path = r.path;
    // rfind with position 0 is a prefix test; "/game/login" then leaves the name "login".
    if (path.rfind(kGamePrefix, 0) == 0) {
        if (r.method != "POST") return Reply::WrongMethod();
        const std::string name = path.substr(std::char_traits<char>::length(kGamePrefix));
        std::string text;
        // The client percent-encodes the JSON text of every game-server body.
        auto body = eng::UrlDecode(r.body, text) ? eng::JsonReader::Parse(text)
                                                 : eng::JsonReader::Parse("");
        // A new player's own mails and friends are there before the first
        // look at them (read beside the handlers' own checks, which still
        // judge the body); the login itself waits for nothing.
        if ((name == "EmailApi" || name == "getShareFriends") && body.IsObject() &&
            body.value().contains("openid") && body.value()["openid"].is_string())
            newcomers_.Welcome(body.value()["openid"].get<std::string>());
        // Mail requests are checked for an object here, while the other game names pass even an
        // unreadable body on to game_.
        if (name == "EmailApi") {
            if (!body.IsObject()) {
                body.Fail("body is not a JSON object");
                return Reply::Of(GameServer::Code(GameServer::kBadRequest, body.error()));
            }
            return mail_.Handle(body);
        }
        Reply reply = game_.Handle(name, body);
        // An empty body becomes a 404, so a game handler has to write something for its reply to
        // get through.
        return reply.body.empty() ? Reply::NotFound() : reply;
    }
    // From here on a known path with the wrong method gets 405, and a path that matches nothing
    // falls through to 404.
    if (path == kRemoteConfigPath)
        return r.method == "GET" ? outside_.RemoteConfig() : Reply::WrongMethod();
    if (path == "/api/iploc5/search/city")
        return r.method == "GET" ? outside_.IpLookup() : Reply::WrongMethod();
    if (path == "/appsharematter/index")
        return r.method == "GET" ? outside_.ShareMaterial(r.params) : Reply::WrongMethod();

    // The rest take raw JSON posts.
    auto body = eng::JsonReader::Parse(r.body);
    // This only records the failure. The path and method checks still come first, so an unknown
    // path with a broken body gets 404.
    if (!body.IsObject()) body.Fail("body is not a JSON object");
    if (path == "/partner/partnerApi")
        return r.method == "POST" ? partner_.Handle(body) : Reply::WrongMethod();
    if (path == "/pay/order") return r.method == "POST" ? pay_.Handle(body) : Reply::WrongMethod();
    if (path == "/wechat/contentcheck/game_nickname_avatar_check")
        return r.method == "POST" ? outside_.ContentCheck(body) : Reply::WrongMethod();
    if (path == "/prax/Exchange/drawAwards")
        return r.method == "POST" ? outside_.Redeem(body) : Reply::WrongMethod();
    return Reply::NotFound();
}

}  // namespace standin
