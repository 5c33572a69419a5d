#pragma once
// The desktop stand-in for the Android host application.
//   login        signs in the desktop account: a stable open id kept in the
//                user's data folder and a token issued by the partner
//                service; answers "ReceiveLogin" ("1" or "0") and, on
//                success, "OnZVLoginSuccess" with "openid|token|appid", on a
//                later frame, to the reply object.
//   reportEnter  logs the entry (level and first launch time).
//   restartApp   restarts the game's scene flow in-process at the end of the
//                frame, through the hook the game sets.
//   pay          shows the payment sheet the game sets (product and price,
//                pay and cancel); a paid order is recorded with the store's
//                stand-in (the pay service, signed with the account's token)
//                before "OnPayResult" answers "paid"; a cancel answers
//                "cancelled", a refused or unreachable store "failed".
#include <functional>
#include <memory>
#include <string>

#include "engine/host/HostActivity.h"

namespace eng {

class HttpClient;

class DesktopHost : public HostActivity {
  public:
    struct Options {
        std::string dataDir;     // holds desktop_account.json
        std::string partnerUrl;  // the partner service's base; "partnerApi" is joined on
        std::string appId;
        HttpClient* http = nullptr;  // HttpClient::Current() when null
        std::string payUrl;          // the pay service's base; "order" is joined on
    };

    explicit DesktopHost(Options options);

    void login() override;
    void reportEnter(const std::string& level, const std::string& firstLaunch) override;
    void restartApp() override;
    bool isLogDebug() override { return false; }
    void showYinSi() override;
    void showUser() override;
    void pay(const std::string& orderId, const std::string& productId,
             const std::string& productName, const std::string& price) override;

    // The desktop account's open id, made once and kept in the data folder;
    // empty when the folder cannot be written.
    std::string OpenId();

    // What restartApp runs; the game sets it to start its scene flow afresh.
    static void SetRestartHook(std::function<void()> hook);

    // The payment sheet: the game draws it in its own style and answers true
    // for pay, false for cancel. Without one every payment fails.
    struct PaySheet {
        std::string orderId, productId, productName, price;
    };
    using PaySheetHook = std::function<void(const PaySheet&, std::function<void(bool pay)>)>;
    static void SetPaySheetHook(PaySheetHook hook);

    // A host with these options, installed in the activity field.
    static std::shared_ptr<DesktopHost> Install(Options options);

  private:
    void SignIn(const std::string& openId);
    void RecordPaid(const PaySheet& sheet);
    HttpClient& Http();
    Options options_;
    std::shared_ptr<std::string> token_ = std::make_shared<std::string>();
};

}  // namespace eng
