/*
 * Signs a desktop player in and takes test payments by posting JSON to two services, then sends
 * each outcome to the game as an engine message. Sign-in runs from login through OpenId and
 * SignIn, whose response handler stores the token; RecordPaid later sends that token, so a payment
 * succeeds only after a successful sign-in. The restart and payment-sheet hooks are process-wide
 * and stay set when one host replaces another. Network handlers work from copies and shared state,
 * because responses may come after the call that started them has returned.
 */
#include "engine/host/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"

namespace eng {

namespace {

constexpr const char* kAccountFile = "desktop_account.json";

// The hook lives in a function-local static, so it exists from first use and belongs to no
// particular host.
std::function<void()>& RestartHook() {
    static std::function<void()> hook;
    return hook;
}

DesktopHost::PaySheetHook& PayHook() {
    static DesktopHost::PaySheetHook hook;
    return hook;
}

// Drops the message when no engine exists, since sheet and network callbacks can run that late.
// The receiver is looked up at send time, so a SetReplyObject made while a request was pending is
// honoured.
void Reply(const char* method, std::string argument) {
    if (Engine::Exists())
        Engine::Get().SendMessage(HostActivity::ReplyObject(), method, std::move(argument));
}

// Joins with exactly one slash added when needed: "base" and "base/" with "order" both give
// "base/order". An empty base would give "/order", so callers test for an empty address first.
std::string JoinPath(const std::string& base, const std::string& path) {
    return !base.empty() && base.back() == '/' ? base + path : base + "/" + path;
}

}  // namespace

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}

// Returns the stored id when the file parses and holds a non-empty one. Otherwise it makes "desk_"
// plus 24 hex digits (12 random bytes), saves it and returns it.
std::string DesktopHost::OpenId() {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(options_.dataDir) / kAccountFile;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is the normal first run and goes on without a log line; only
    // one that opens but does not parse is reported.
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string openId;
        auto r = JsonReader::Parse(text.str());
        r.Req("openid", openId);
        if (r.ok() && !openId.empty()) return openId;
        Log::Error("===>desktop account file " + file.string() +
                   " does not read; making a new one");
    }
    // Written aside and renamed, so a crash never leaves half an account.
    std::string openId = "desk_" + Random::SecureHex(12);
    // The error-code overloads report failure without throwing. A folder that could not be made
    // shows up below, when the stream fails to open.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path aside = file.string() + ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        Json account;
        account["openid"] = openId;
        out << JsonWrite(account);
        if (!out) return {};
    }
    // The inner block has closed the stream by now. The rename also replaces an unreadable old
    // file, and if it fails the id is withheld, so no sign-in uses an account that would differ on
    // the next run.
    fs::rename(aside, file, ec);
    return ec ? std::string() : openId;
}

// Failures found before any request is sent still answer "0", so the game is not left waiting.
void DesktopHost::login() {
    std::string openId = OpenId();
    if (openId.empty() || options_.partnerUrl.empty()) {
        Log::Error("===>desktop sign-in: no account or no partner service");
        Reply("ReceiveLogin", "0");
        return;
    }
    SignIn(openId);
}

void DesktopHost::SignIn(const std::string& openId) {
    Json body;
    body["api"] = "zv_issue";
    body["appid"] = options_.appId;
    body["openid"] = openId;
    auto request = HttpRequest::Post(JoinPath(options_.partnerUrl, "partnerApi"), JsonWrite(body));
    request.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    const std::string appId = options_.appId;
    // The handler captures copies and a share of the token string instead of this, so it can
    // finish after the host has been destroyed.
    Http().Send(
        std::move(request), [openId, appId, tokenOut = token_](const HttpResponse& response) {
            // Starts at -1 so that a reply that supplies no code cannot pass for success, which is
            // 0.
            int code = -1;
            std::string token;
            auto r = JsonReader::Parse(response.body);
            if (response.ok) r.Req("code", code).Opt("token", token);
            // Success needs a good transport, parsed JSON, code 0 and a non-empty token. The log
            // picks the first failing layer: the transport error, then the parse error, then the
            // code.
            if (!response.ok || !r.ok() || code != 0 || token.empty()) {
                Log::Error("===>desktop sign-in failed: " +
                           (response.ok ? (r.ok() ? "code " + std::to_string(code) : r.error())
                                        : response.error));
                Reply("ReceiveLogin", "0");
                return;
            }
            *tokenOut = token;
            // The token is already stored, so a payment started in response to these messages
            // finds it. The plain result goes first, then the details, such as "desk_0a|t1|app".
            Reply("ReceiveLogin", "1");
            Reply("OnZVLoginSuccess", openId + "|" + token + "|" + appId);
        });
}

// The client given in the options is not owned here and must outlive its use. Without one, the
// current client is looked up again for each request.
HttpClient& DesktopHost::Http() {
    return options_.http ? *options_.http : HttpClient::Current();
}

void DesktopHost::pay(const std::string& orderId, const std::string& productId,
                      const std::string& productName, const std::string& price) {
    Log::Info("host: pay order " + orderId + " product " + productId);
    PaySheet sheet{orderId, productId, productName, price};
    // Copies the sheet, so the order and product ids stay valid for an answer given much later.
    auto answer = [sheet](const char* status) {
        Reply(kPayResultMessage, sheet.orderId + "|" + sheet.productId + "|" + status);
    };
    if (!PayHook()) {
        Log::Error("===>host: no payment sheet to show");
        answer(kPayFailed);
        return;
    }
    // The sheet may answer after this host is gone (a restart): the reply
    // then still reaches the game through the engine.
    std::weak_ptr<std::string> alive = token_;
    DesktopHost* self = this;
    PayHook()(sheet, [sheet, answer, alive, self](bool paid) {
        // Cancel is tested first because it needs nothing from the host.
        if (!paid) return answer(kPayCancelled);
        if (alive.expired()) return answer(kPayFailed);
        self->RecordPaid(sheet);
    });
}

// Posts the order under the signed-in account. Each way out sends one answer, and "paid" is sent
// only once the service has replied with code 0.
void DesktopHost::RecordPaid(const PaySheet& sheet) {
    auto answer = [sheet](const char* status) {
        Reply(kPayResultMessage, sheet.orderId + "|" + sheet.productId + "|" + status);
    };
    if (options_.payUrl.empty() || token_->empty()) {
        Log::Error("===>host: pay: no pay service or not signed in");
        return answer(kPayFailed);
    }
    Json body;
    body["api"] = "pay";
    // Read now instead of when the sheet opened, so a sign-in completed in between supplies the
    // newer token.
    body["token"] = *token_;
    body["orderId"] = sheet.orderId;
    body["productId"] = sheet.productId;
    body["price"] = sheet.price;
    auto request = HttpRequest::Post(JoinPath(options_.payUrl, "order"), JsonWrite(body));
    request.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    // Only the answer function is captured, and it carries its own copy of the sheet; the host is
    // not touched here.
    Http().Send(std::move(request), [answer](const HttpResponse& response) {
        int code = -1;
        auto r = JsonReader::Parse(response.body);
        if (response.ok) r.Req("code", code);
        if (!response.ok || !r.ok() || code != 0) {
            Log::Error("===>host: the store refused the payment: " +
                       (response.ok ? (r.ok() ? "code " + std::to_string(code) : r.error())
                                    : response.error));
            return answer(kPayFailed);
        }
        answer(kPayPaid);
    });
}

void DesktopHost::reportEnter(const std::string& level, const std::string& firstLaunch) {
    Log::Info("host: reportEnter level " + level + ", first launch " + firstLaunch);
}

void DesktopHost::restartApp() {
    Log::Info("host: restartApp");
    if (!RestartHook()) {
        Log::Error("===>host: restartApp has nothing to restart");
        return;
    }
    if (Engine::Exists())
        Engine::Get().AtEndOfFrame([] {
            // Tested again because the hook may have been cleared between the request and the end
            // of the frame.
            if (RestartHook()) RestartHook()();
        });
}

void DesktopHost::showYinSi() {
    Log::Info("host: showYinSi");
}
void DesktopHost::showUser() {
    Log::Info("host: showUser");
}

void DesktopHost::SetRestartHook(std::function<void()> hook) {
    RestartHook() = std::move(hook);
}

void DesktopHost::SetPaySheetHook(PaySheetHook hook) {
    PayHook() = std::move(hook);
}

// The activity field shares ownership, so the host stays alive even if the caller drops the
// result. Installing again replaces the activity in that field.
std::shared_ptr<DesktopHost> DesktopHost::Install(Options options) {
    auto host = std::make_shared<DesktopHost>(std::move(options));
    HostActivityClass::SetStatic(HostActivityClass::kActivityField, host);
    return host;
}

}  // namespace eng
