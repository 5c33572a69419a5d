/*
 * Stands in for the host in tests by logging calls as text and running optional script callbacks.
 * Each call passes through Record, which either throws for a method listed as missing or appends
 * to the log; a callback, if set, runs afterwards. The static reply functions build the messages a
 * host would send and pass them all through Send, so a script can answer from inside a callback or
 * at any later point.
 */
#include "engine/host/FakeHostActivity.h"

#include "engine/core/Engine.h"

namespace eng {

void FakeHostActivity::Record(const char* method, std::string call) {
    // Throws before the push, so a call to a missing method leaves no entry in calls and its
    // script callback does not run.
    if (missing.count(method)) Missing(method);
    calls.push_back(std::move(call));
}

void FakeHostActivity::login() {
    Record("login", "login");
    // The call is already recorded, so the script can inspect calls and find this login in it.
    if (onLogin) onLogin();
}

void FakeHostActivity::reportEnter(const std::string& level, const std::string& firstLaunch) {
    Record("reportEnter", "reportEnter(" + level + "," + firstLaunch + ")");
}

void FakeHostActivity::restartApp() {
    Record("restartApp", "restartApp");
    if (onRestart) onRestart();
}

bool FakeHostActivity::isLogDebug() {
    Record("isLogDebug", "isLogDebug");
    return logDebug;
}

void FakeHostActivity::showYinSi() {
    Record("showYinSi", "showYinSi");
}
void FakeHostActivity::showUser() {
    Record("showUser", "showUser");
}

void FakeHostActivity::pay(const std::string& orderId, const std::string& productId,
                           const std::string& productName, const std::string& price) {
    Record("pay", "pay(" + orderId + "," + productId + "," + productName + "," + price + ")");
    if (onPay) onPay(orderId, productId);
}

// Replaces whatever activity was installed. The field and the returned pointer share the same
// fake, so changes to its script take effect at once.
std::shared_ptr<FakeHostActivity> FakeHostActivity::Install() {
    auto host = std::make_shared<FakeHostActivity>();
    HostActivityClass::SetStatic(HostActivityClass::kActivityField, host);
    return host;
}

// Sends the same two messages in the same order as the desktop host, so tests exercise the real
// sequence.
void FakeHostActivity::ReplySignIn(const std::string& openId, const std::string& token,
                                   const std::string& appId) {
    Send("ReceiveLogin", "1");
    Send("OnZVLoginSuccess", openId + "|" + token + "|" + appId);
}

void FakeHostActivity::ReplySignInFailed() {
    Send("ReceiveLogin", "0");
}

// The status is passed on unchecked, which also lets a test send a text outside the three
// constants.
void FakeHostActivity::ReplyPay(const std::string& orderId, const std::string& productId,
                                const std::string& status) {
    Send(kPayResultMessage, orderId + "|" + productId + "|" + status);
}

// Needs a running engine, as Exists is not tested here.
void FakeHostActivity::Send(const std::string& method, const std::string& argument) {
    Engine::Get().SendMessage(HostActivity::ReplyObject(), method, argument);
}

}  // namespace eng
