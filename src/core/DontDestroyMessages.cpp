// The host's messages other than the sign-in, and the small services the
// boot object answers for other screens.
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
#include "core/PurchaseMgr.h"
#include "data/DataMgr.h"
#include "engine/host/HostActivity.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "net/MyHttp.h"
#include "platform/HeadMgr.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/ToastMgr.h"

// Returns whether the name is known, not whether the work succeeded: a handler that rejects its
// argument still yields true, and only an unlisted name yields false. Names are matched exactly,
// so the odd spellings are part of the contract with the host.
bool DontDestroy::OnMessage(std::string_view method, const std::string& argument) {
    if (method == "ReceiveLogin")
        ReceiveLogin(argument);
    else if (method == "OnZVLoginSuccess")
        OnZVLoginSuccess(argument);
    else if (method == "OnUserInfo")
        OnUserInfo(argument);
    else if (method == "OnWXTouchEnd")
        OnWXTouchEnd(argument);
    else if (method == "OnAgreeSubcribe")
        OnAgreeSubcribe();
    else if (method == "OnDisAgreeSubcribe")
        OnDisAgreeSubcribe();
    else if (method == "OutUserAccount")
        OutUserAccount(argument);
    else if (method == "UpdateInviteInfo")
        UpdateInviteInfo(argument);
    else if (method == eng::kPayResultMessage) {
        // Without a PurchaseMgr the pay result is dropped, yet the message still counts as
        // handled.
        if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->OnPayResult(argument);
    } else if (method == "OnApplicationPause")
        argument == "1" ? OnEnterBackground() : OnEnterForceground();
    else
        return false;
    return true;
}

// Both keys must be present and be strings, or the message is logged and dropped. An empty
// nickname is reported as a failed fetch and never reaches the check.
void DontDestroy::OnUserInfo(const std::string& msg) {
    auto r = eng::JsonReader::Parse(msg);
    std::string nickName, avatarUrl;
    r.Req("nickName", nickName).Req("avatarUrl", avatarUrl);
    if (!r.ok()) {
        MyLog::Error(r.error());
        return;
    }
    if (nickName.empty()) {
        MyPlatformUtils::UMReport1("wx_userinfo_fail");
        return;
    }
    StartRoutine(CheckNickName(PlayerInfo::Get().openId(), nickName, avatarUrl));
}

// The strings are taken by value because the routine outlives the caller's message while it waits
// for the reply.
eng::Routine DontDestroy::CheckNickName(std::string openId, std::string nickName,
                                        std::string avatarUrl) {
    // A message that arrives during a running check is dropped, not queued.
    if (checkingNickName) {
        MyLog::Info("====>上一次检查还未结束!");
        co_return;
    }
    MyHttp* http = MyHttp::Instance();
    if (!http) co_return;
    // Set only after the early exits, so a missing MyHttp cannot leave it stuck; all three
    // outcomes below reach the line that clears it.
    checkingNickName = true;
    AAItemPtr item = http->CheckAvatarAndNickName(openId, nickName, avatarUrl);
    co_await *item;
    // Null means no answer came back, while a pointer to false means the profile was refused. The
    // two cases part below.
    const bool* verdict = item->As<bool>();
    const bool reached = verdict != nullptr;
    const bool passed = reached && *verdict;
    // The verdict points into the item, so both flags are copied out before the item goes back to
    // the cache.
    ObjCache::Put(std::move(item));
    if (passed) {
        OnPass(nickName, avatarUrl);
    } else if (reached) {
        OnFail();
    } else {
        // The service could not be asked: no verdict, so nothing to tell the player.
        MyLog::Info("====>昵称头像检查未完成: service unreachable");
    }
    checkingNickName = false;
}

void DontDestroy::OnPass(const std::string&, const std::string&) {
    // The flag is set before the auth event is raised, so listeners that read it already see the
    // player as authorised.
    if (DataMgr::Instance()) DataMgr::GameData().headInfo.bAuth = true;
    if (HeadMgr* heads = HeadMgr::Instance()) heads->GetProvinceByIp();
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteOnAuthEvent();
}

void DontDestroy::OnFail() {
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips("头像或昵称 违规!");
    MyPlatformUtils::UpdateUserInfo();
}

void DontDestroy::OnWXTouchEnd(const std::string& msg) {
    auto r = eng::JsonReader::Parse(msg);
    int x = 0, y = 0;
    r.Req("x", x).Req("y", y);
    if (!r.ok()) {
        MyLog::Error(r.error());
        return;
    }
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteSubcribeTouchEvent(x, y);
}

void DontDestroy::OnAgreeSubcribe() {
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteSubcribeAgreeEvent();
}

void DontDestroy::OnDisAgreeSubcribe() {
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteSubcribeDonotAgreeEvent();
}

void DontDestroy::OutUserAccount(const std::string&) {
    eng::KeyValueStore& store = eng::KeyValueStore::Current();
    // The whole store is wiped before the restart is requested, so the new run does not find the
    // old account's saved values.
    store.DeleteAll();
    MyAndroid::RestartApp();
}

void DontDestroy::UpdateInviteInfo(const std::string& friendOpenId) {
    StartRoutine(WaitOpenIdThenUpload(friendOpenId));
}

// An invite can arrive before sign-in has set the player's open id, so this looks once a second
// until there is one. It has no time limit. The friend's id is held by value for that wait.
eng::Routine DontDestroy::WaitOpenIdThenUpload(std::string friendOpenId) {
    while (PlayerInfo::Get().openId().empty()) co_await eng::WaitRealSeconds(1);
    if (MyHttp* http = MyHttp::Instance())
        http->UploadSharerOpenId(PlayerInfo::Get().openId(), friendOpenId);
}

bool DontDestroy::IsGM() const {
    return onlineConfig().IsGM(PlayerInfo::Get().openId());
}

bool DontDestroy::IsExamMode() const {
    // Only an exact version match counts; a build older or newer than ignoreVersion is not in exam
    // mode.
    return MyPlatformUtils::IsWX() && MyPlatformUtils::GetVersion() == onlineConfig().ignoreVersion;
}

bool DontDestroy::IsIOSExamMode() const {
    return MyPlatformUtils::IsWX_IOS() &&
           MyPlatformUtils::GetVersion() == onlineConfig().ignoreVersion;
}

// Players at level 1 or below are not asked about. The asking flag is raised before the request
// and lowered on any reply; the stored award is replaced only by a successful reply whose value is
// 1, otherwise the earlier one stays.
void DontDestroy::GetRankAwardInfo() {
    if (!DataMgr::Instance() || DataMgr::GetLevel() <= 1) return;
    MyHttp* http = MyHttp::Instance();
    if (!http) return;
    sRankAwardAsking = true;
    http->GetRankAward([](bool ok, RankAwardPtr vo) {
        sRankAwardAsking = false;
        if (ok && vo && vo->value == 1) sWeekRankAwardVO = std::move(vo);
    });
}
