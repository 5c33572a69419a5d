// The login chain: host sign-in, partner token check, game-server login
// with the save merge (in MyHttp), then the short wait for the remote config
// and the tables, and data ready.
#include <stdexcept>

#include "core/DontDestroy.h"
#include "core/Loading.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "net/MyHttp.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

namespace {
// The host bridge throws when the host is missing; the login button may
// then try again, so a failed call only clears the running flag.
bool CallHostLogin() {
    try {
        MyAndroid::Login();
        return true;
    } catch (const std::exception& e) {
        MyLog::Error(e.what());
        return false;
    }
}

constexpr const char* kSignInFailed = "登录失败，请重试";
constexpr const char* kTokenRefused = "账号验证失败，请重试";
constexpr const char* kServerLoginFailed = "服务器登录失败，请重试";
}  // namespace

void DontDestroy::StartLogin() {
    MyPlatformUtils::WXInfo("开始登录");
    Login([this](bool success) { OnLoginCallback(success); });
}

void DontDestroy::Login(std::function<void(bool)> callback) {
    successAc = std::move(callback);
    if (!CallHostLogin()) {
        isZVLogining = false;
        FailLogin(LoginStep::SignIn, kSignInFailed);
    }
}

void DontDestroy::ReceiveLogin(const std::string& res) {
    if (res == "1") {
        isLoginSuccess1 = true;
        return;
    }
    isLoginSuccess1 = false;
    isZVLogining = false;
    FailLogin(LoginStep::SignIn, kSignInFailed);
}

void DontDestroy::OnZVLoginSuccess(const std::string& combinedParams) {
    // open id | token | app id; a missing field reads as empty.
    std::string fields[3];
    size_t from = 0;
    for (int i = 0; i < 3 && from <= combinedParams.size(); ++i) {
        const size_t bar = combinedParams.find('|', from);
        fields[i] =
            combinedParams.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    const std::string& openId = fields[0];
    const std::string& token = fields[1];
    const std::string& appId = fields[2];
    if (isLoginSuccess3 || dataReadyStarted) {
        // The player is in and the save settled; a second chain would merge
        // again under the running managers.
        MyLog::Info("===> OnZVLoginSuccess ignored: already logged in");
        return;
    }
    PlayerInfo& player = PlayerInfo::Get();
    player.SetOpenId(openId);
    player.SetAppId(appId);
    if (token.empty()) {
        MyLog::Error("===>token is empty!");
        isZVLogining = false;
        FailLogin(LoginStep::SignIn, kTokenRefused);
        return;
    }
    player.loginToken = token;
    MyLog::Info("===> OnZVLoginSuccess Called!");
    const std::string verified = MyPlatformUtils::GetString(kVerifiedOpenIdKey, "");
    isForceNeedGetServiceData = !verified.empty() && verified != openId;
    if (MyHttp* http = MyHttp::Instance()) {
        const std::string signedInId = player.openId();
        http->ZV_VerifyToken(MyHttp::VerifyTokenBody(appId, token),
                             [this, signedInId](bool valid) { OnVerifyToken(valid, signedInId); });
    }
    isReStart = false;
}

void DontDestroy::OnVerifyToken(bool valid, const std::string&) {
    if (valid) {
        isLoginSuccess2 = true;
        MyLog::Info("===>ZV验证token成功!");
        // The open id is stored as verified only once the server login and the
        // save merge went through (MyHttp), not here.
        LoginService();
        return;
    }
    MyLog::Info("===>token验证失败. 准备重新登录");
    isLoginSuccess2 = false;
    isZVLogining = false;
    FailLogin(LoginStep::SignIn, kTokenRefused);
}

void DontDestroy::ReLoginZV() {
    if (isZVLogining || (isLoginSuccess1 && isLoginSuccess2)) return;
    isZVLogining = true;
    if (!CallHostLogin()) {
        isZVLogining = false;
        FailLogin(LoginStep::SignIn, kSignInFailed);
    }
}

void DontDestroy::LoginService() {
    if (MyHttp* http = MyHttp::Instance())
        http->LoginWithOpenId(PlayerInfo::Get().openId(), successAc);
}

void DontDestroy::OnLoginCallback(bool success) {
    MyPlatformUtils::WXInfo(eng::StrFormat("===>登录结果 success:{0}", success));
    if (!success) {
        isLoginSuccess3 = false;
        MyBehaviourExt::DelayRun(this, static_cast<float>(kRetryLoginDelaySeconds), [this] {
            MyPlatformUtils::WXInfo("重新登录");
            RetryLogin();
        });
        return;
    }
    isLoginSuccess3 = true;
    if (MyPlatformUtils::sIsRelogin) {
        MyPlatformUtils::WXInfo("重新登录成功");
        MyLog::Info("==>重新登录成功");
    }
    if (dataReadyStarted) return;  // one data-ready step per run
    dataReadyStarted = true;
    StartRoutine(ConfigWait());
}

void DontDestroy::RetryLogin() {
    MyLog::Info("==>RetryLogin Called!");
    MyPlatformUtils::sIsRelogin = true;
    if (MyPlatformUtils::sLoginErrorCode == -1) {
        MyLog::Info("服务端重登中");
        LoginService();
    } else {
        MyLog::Info("服务端重登失败");
        MyHttp* http = MyHttp::Instance();
        FailLogin(LoginStep::ServerLogin, http && !http->loginFailureText.empty()
                                              ? http->loginFailureText
                                              : std::string(kServerLoginFailed));
    }
}

void DontDestroy::FailLogin(LoginStep step, const std::string& message) {
    loginFailed = true;
    failedStep = step;
    loginFailureMessage = message;
    MyLog::Info("===>login stopped: " + message);
    if (Loading* loading = Loading::Instance()) loading->ShowLoginFailure(message);
}

void DontDestroy::RetryFailedLogin() {
    if (!loginFailed) return;
    loginFailed = false;
    if (Loading* loading = Loading::Instance()) loading->HideLoginFailure();
    MyLog::Info("===>login retried by the player");
    if (failedStep == LoginStep::SignIn) {
        isLoginSuccess1 = isLoginSuccess2 = false;
        isZVLogining = true;
        if (!CallHostLogin()) {
            isZVLogining = false;
            FailLogin(LoginStep::SignIn, kSignInFailed);
        }
        return;
    }
    if (MyHttp* http = MyHttp::Instance()) http->ResetLoginForRetry();
    MyPlatformUtils::sIsRelogin = true;
    LoginService();
}

eng::Routine DontDestroy::ConfigWait() {
    // Each wait ends in the frame its cause arrives, not at the next check.
    const double until = eng::Time::time() + kConfigWaitSeconds;
    auto configOrTimeUp = [until] { return sOnlineConfigOk || eng::Time::time() > until; };
    co_await eng::WaitDone(configOrTimeUp);
    if (tablesReady) co_await eng::WaitDone(tablesReady);
    if (DataMgr* data = DataMgr::Instance()) data->OnGameDataReady();
    completeLogin = true;
}
