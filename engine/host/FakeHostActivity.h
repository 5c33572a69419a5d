#pragma once
// A scriptable host for tests: records every call, answers as the script
// says, and lacks the methods it is told to lack.
//
//   auto host = eng::FakeHostActivity::Install();
//   host->onLogin = [] { eng::FakeHostActivity::ReplySignIn("o1", "t1", "app"); };
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/host/HostActivity.h"

namespace eng {

class FakeHostActivity : public HostActivity {
  public:
    // "login", "reportEnter(12,1750000000000)", "restartApp", ...
    std::vector<std::string> calls;
    std::function<void()> onLogin;
    std::function<void()> onRestart;
    // Runs on every pay call with the order and product ids (a test answers
    // with ReplyPay now or later, once or twice).
    std::function<void(const std::string& orderId, const std::string& productId)> onPay;
    bool logDebug = false;
    std::set<std::string> missing;  // methods that throw HostBridgeError

    void login() override;
    void reportEnter(const std::string& level, const std::string& firstLaunch) override;
    void restartApp() override;
    bool isLogDebug() override;
    void showYinSi() override;
    void showUser() override;
    void pay(const std::string& orderId, const std::string& productId,
             const std::string& productName, const std::string& price) override;

    // Makes a fake and puts it in the activity field.
    static std::shared_ptr<FakeHostActivity> Install();

    // The real host's answers, delivered the same way (next frame, to the reply object).
    static void ReplySignIn(const std::string& openId, const std::string& token,
                            const std::string& appId);
    static void ReplySignInFailed();
    // status: kPayPaid, kPayCancelled or kPayFailed.
    static void ReplyPay(const std::string& orderId, const std::string& productId,
                         const std::string& status);
    static void Send(const std::string& method, const std::string& argument = "");

  private:
    void Record(const char* method, std::string call);
};

}  // namespace eng
