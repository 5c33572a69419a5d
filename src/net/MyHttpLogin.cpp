// The login requests: the partner token check and the game-server login
// with its watchdog, transport retries and the save merge.
#include <stdexcept>

#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
#include "data/DataMgr.h"
#include "data/SaveCheck.h"
#include "data/TempLocalData.h"
#include "engine/core/StrFormat.h"
#include "net/HttpText.h"
#include "net/MyHttp.h"
#include "net/SaveMerge.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

// Both identity members are present in each body. LoginWithOpenId sends an empty code and
// LoginWithCode an empty openid.
std::string MyHttp::LoginBody(const std::string& code, const std::string& openId) {
    eng::Json body;
    body["code"] = code;
    body["openid"] = openId;
    body["platform"] = kPlatformKey;
    return eng::JsonWrite(body);
}

std::string MyHttp::VerifyTokenBody(const std::string& appId, const std::string& token) {
    eng::Json body;
    body["api"] = "zv_token";
    body["platform"] = kPlatformKey;
    body["appid"] = appId;
    body["token"] = token;
    return eng::JsonWrite(body);
}

// Keeps an exception from the caller's code out of the login routines. OnLoginReply depends on
// this: it reports a refusal inside its own try block, where an escaping exception would lead to a
// second call of the callback.
void MyHttp::ExecuteLoginCallback(const BoolCallback& callback, bool flag) {
    if (!callback) return;
    try {
        callback(flag);
    } catch (const std::exception& e) {
        MyLog::Error(std::string(flag ? "登录成功" : "登录失败") + " 后错误!  msg:" + e.what());
    }
}

void MyHttp::ZV_VerifyToken(std::string jsonstr, BoolCallback callback) {
    const std::string url = HttpText::JoinUrl(m_PartnerServerUrl, m_payRecord);
    // The body carries the platform token: only the endpoint is logged.
    MyLog::Info("===>ZV_VerifyToken url:" + url);
    StartRoutine(AsyncPost2(url, std::move(jsonstr), [callback](bool ok, const std::string& text) {
        if (!ok) {
            if (callback) callback(false);
            return;
        }
        auto r = eng::JsonReader::Parse(text);
        int code = 0;
        std::string msg;
        r.Req("code", code).Opt("msg", msg);
        // Must be tested before the code: `code` starts at 0, which is this service's success
        // value, so an unreadable reply would otherwise pass.
        if (!r.ok()) {
            MyLog::Error(r.error());
            if (callback) callback(false);
        } else if (code != 0) {
            MyLog::Error(eng::StrFormat("订单校验失败 code:{0},msg:{1}", code, msg));
            if (callback) callback(false);
        } else {
            MyLog::Info("===>订单校验成功....");
            if (callback) callback(true);
        }
    }));
}

void MyHttp::LoginWithOpenId(const std::string& openId, BoolCallback callback) {
    InternelLogin(ServerUrl(m_LoginPath), LoginBody("", openId), std::move(callback));
}

void MyHttp::LoginWithCode(const std::string& code, BoolCallback callback) {
    InternelLogin(ServerUrl(m_LoginPath), LoginBody(code, ""), std::move(callback));
}

// Posts to the login address but bypasses InternelLogin, so it has no watchdog, no retry and no
// save merge. The callback learns only whether the server answered with code 100; nothing from the
// reply is stored here.
void MyHttp::UpdateSessionKey(const std::string& wxcode, BoolCallback callback) {
    Post(
        ServerUrl(m_LoginPath), LoginBody(wxcode, ""),
        [callback](bool ok, const std::string& text) {
            if (!ok) {
                if (callback) callback(false);
                return;
            }
            auto r = eng::JsonReader::Parse(text);
            int code = 0;
            r.Req("code", code);
            if (!r.ok()) MyLog::Error(r.error());
            if (callback) callback(r.ok() && code == kSuccess);
        },
        0);
}

void MyHttp::EditorLogin(const std::string& testOpenId, BoolCallback callback) {
    // rfind with position 0 can match only at the start, so this is a prefix test. A refused id is
    // logged and the callback is not called.
    if (testOpenId.rfind("testopenid_", 0) != 0) {
        MyLog::Error("测试openid请以 testopenid_ 开头");
        return;
    }
    LoginWithOpenId(testOpenId, std::move(callback));
}

namespace {
constexpr const char* kLoginUnreachable = "无法连接服务器，请检查网络后重试";
constexpr const char* kLoginTimedOut = "连接服务器超时，请重试";
constexpr const char* kLoginUnreadable = "服务器返回的数据无法读取，请重试";
}  // namespace

void MyHttp::ResetLoginForRetry() {
    // Routines still waiting hold the old number and leave when they see the difference, so call
    // this before starting the new login, not after.
    ++loginAttempt;
    // A count of 0 also makes the next InternelLogin start a watchdog again.
    loginRetryCount = 0;
    asyncLoginTimeOut = false;
    loginFailureText.clear();
}

// Starts the request and, while no transport failure has been counted, a watchdog beside it. The
// two share the item, through which the request tells the watchdog that it has ended, and each
// holds the callback; asyncLoginTimeOut keeps the request from reporting after the watchdog has.
void MyHttp::InternelLogin(std::string url, std::string reqStr, BoolCallback callback) {
    AAItemPtr watchdogItem;
    if (loginRetryCount <= 0) {
        watchdogItem = ObjCache::GetAAItem();
        // The callback is copied here because the request below takes it by move.
        StartRoutine(LoginWatchdog(watchdogItem, callback));
    }
    StartRoutine(
        LoginRequest(std::move(url), std::move(reqStr), std::move(callback), watchdogItem));
}

eng::Routine MyHttp::LoginWatchdog(AAItemPtr item, BoolCallback callback) {
    const int attempt = loginAttempt;
    // The 6.3 seconds lie just beyond the request's own limit of 6. A request that gives up at 6
    // completes the item first, so the watchdog finds isOk set at 6.3 and leaves the report to the
    // request.
    co_await eng::WaitSeconds(kLoginWatchdogSeconds);
    if (item->isOk) {
        ObjCache::Put(std::move(item));
        co_return;
    }
    if (attempt != loginAttempt) co_return;  // the request still holds the item
    MyPlatformUtils::WXInfo("AsyncLoginTimeOut 触发.");
    // Flag and text are set before the callback, so that it can read the reason, and so that a
    // retry started from inside it is not overwritten afterwards.
    asyncLoginTimeOut = true;
    loginFailureText = kLoginTimedOut;
    ExecuteLoginCallback(callback, false);
}

// Arguments are taken by value because the routine outlives the call that started it. It sends the
// login, signals the watchdog, and then reports, resends or hands the reply to OnLoginReply.
eng::Routine MyHttp::LoginRequest(std::string url, std::string reqStr, BoolCallback callback,
                                  AAItemPtr watchdogItem) {
    const int attempt = loginAttempt;
    while (true) {
        bool ok = false;
        std::string text;
        // Capturing by reference works because the locals belong to this routine's frame, which
        // stays in place while it waits for the post.
        co_await AsyncPost(
            url, reqStr,
            [&](bool s, const std::string& t) {
                ok = s;
                text = t;
            },
            kLoginTimeoutSeconds);
        if (watchdogItem) {
            // The watchdog owns the item from here on and hands it back.
            watchdogItem->Complete({});
            // Letting go of the pointer also limits this step to the first pass; the item may be
            // back in the cache by the next one.
            watchdogItem.reset();
        }
        if (attempt != loginAttempt) co_return;  // the player has retried since
        // The watchdog has already reported failure, so a late reply is dropped and the callback
        // is not called twice.
        if (asyncLoginTimeOut) {
            MyPlatformUtils::WXInfo("理论上不可能执行到这里!");
            co_return;
        }
        MyPlatformUtils::WXInfo("收到登录结果......");
        if (!ok) {
            MyLog::Info("服务端登录失败");
            ++loginRetryCount;
            co_await eng::WaitSeconds(1);
            // A reset during the pause has set the count back to 0 for a newer request, so the
            // attempt is checked before the count is read.
            if (attempt != loginAttempt) co_return;
            // The first failure takes the count from 0 to 1, reports and ends the chain. A later
            // login without a reset starts at 1, so its failures give 2, 3 and so on, and it
            // resends after each one-second pause without reporting.
            if (loginRetryCount == 1) {
                loginFailureText = kLoginUnreachable;
                ExecuteLoginCallback(callback, false);
                co_return;
            }
            continue;  // the same request once more, without a watchdog
        }
        MyLog::Info("服务端登录成功");
        OnLoginReply(text, callback);
        co_return;
    }
}

// Applies a login reply in a fixed order: check the code, read the whole record, store the
// player's identity, merge the saves, mark the id as verified. An exception on the way skips the
// remaining steps and reports failure.
void MyHttp::OnLoginReply(const std::string& text, const BoolCallback& callback) {
    bool success = false;
    try {
        auto r = eng::JsonReader::Parse(text);
        int code = 0;
        r.Req("code", code);
        if (!r.ok()) throw std::runtime_error(r.error());
        // With the test switch on, the first reply is turned into a refusal with code -1; the
        // counter lets the next one through.
        if (sTestRelogin && testRetryCount == 0) {
            ++testRetryCount;
            code = -1;
        }
        if (code != kSuccess) {
            MyPlatformUtils::sLoginErrorCode = code;
            MyLog::Error("===> [2]  Login Failed! code:" + std::to_string(code));
            loginFailureText = eng::StrFormat("服务器登录失败（错误码 {0}），请重试", code);
            ExecuteLoginCallback(callback, false);
            return;
        }
        auto db = r.Child("dbData");
        std::string openId, gameData, sessionKey, nickName, avatarUrl;
        int serverVersion = 0, isAuth = 0;
        db.Req("openid", openId).Req("dataVersion", serverVersion).Req("gameData", gameData);
        // A null session_key is treated like a missing one and is not handed to the text read.
        if (db.Has("session_key") && !db.value()["session_key"].is_null())
            db.Opt("session_key", sessionKey);
        db.Opt("nickName", nickName).Opt("avatarUrl", avatarUrl).Opt("isAuth", isAuth);
        // Everything is read before any player state changes, so a reply with a missing member
        // leaves the stored identity and the save untouched.
        if (!r.ok()) throw std::runtime_error(r.error());

        PlayerInfo& player = PlayerInfo::Get();
        if (!sessionKey.empty()) player.sessionKey = sessionKey;
        TempLocalData::SetLocalOpenId(openId);
        player.SetOpenId(openId);
        // A player who shared no nickname or avatar is the normal case, not an error.
        if (!nickName.empty()) player.SetNickName(nickName);
        if (!avatarUrl.empty()) player.SetAvastarUrl(avatarUrl);
        // A missing isAuth stays 0 and means not authorised.
        player.isAuth = isAuth > 0;
        if (!nickName.empty()) TempLocalData::SetLocalNickName(nickName);
        if (!avatarUrl.empty()) TempLocalData::SetLocalAvatarUrl(avatarUrl);
        TempLocalData::SetLocalIsAuth(player.isAuth);

        DataMgr* data = DataMgr::Instance();
        if (!data) throw std::runtime_error("===>the save is not loaded");
        const bool forced =
            DontDestroy::Instance() && DontDestroy::Instance()->isForceNeedGetServiceData;
        SaveCopies copies;
        copies.otherPlayerSignedIn = forced;
        copies.serverVersion = serverVersion;
        // The server's save is test-read before the merge is decided, so the decision knows
        // whether that copy can be used at all.
        copies.serverReadable = ReadPlayerSave(gameData).readable;
        copies.localVersion = data->LocalDataVersionForSync();
        copies.localReadable = !data->IsLocalSaveStandIn();
        const SaveMerge merge = DecideSaveMerge(copies);
        MyLog::Info("===>signed in as " + openId);
        MyLog::Info(std::string("===>save merge: ") + SaveMergeName(merge));
        switch (merge) {
            case SaveMerge::TakeServer:
                data->SyncServerData(gameData);
                // The version is raised after the data is taken over. If SyncServerData throws,
                // the device does not claim a version whose data it lacks.
                TempLocalData::SetLocalDataVersion(serverVersion);
                data->Save();
                break;
            case SaveMerge::StartAfresh:
                // A player the server knows but holds no readable save for
                // starts afresh rather than keeping another player's record.
                data->StartAfresh();
                TempLocalData::SetLocalDataVersion(serverVersion);
                data->Save();
                break;
            case SaveMerge::UploadLocal:
                // Relies on the open id set above, as UploadGameData returns without one. The
                // login does not wait for the upload's result.
                UploadGameData();
                break;
            case SaveMerge::Nothing:
                break;
        }
        // Only now is this device's save known to belong to this player: a
        // login that failed before here must not let the next run upload
        // one player's save over another's.
        MyPlatformUtils::SetString(DontDestroy::kVerifiedOpenIdKey, openId);
        // Cleared only after the merge, so a login that fails earlier leaves the flag for the next
        // one.
        if (DontDestroy::Instance()) DontDestroy::Instance()->isForceNeedGetServiceData = false;
        success = true;
    } catch (const std::exception& e) {
        MyLog::Error(e.what());
        // This text covers any exception above, including a save that is not loaded, not just a
        // malformed reply.
        loginFailureText = kLoginUnreadable;
    }
    ExecuteLoginCallback(callback, success);
}
