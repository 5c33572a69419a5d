// Game-server endpoints other than login, the remote config and the
// outside services.
#include <stdexcept>

#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/ObjCache.h"
#include "data/DataMgr.h"
#include "data/TempLocalData.h"
#include "engine/platform/Md5.h"
#include "net/HttpText.h"
#include "net/MyHttp.h"
#include "net/OnlineConfig.h"
#include "platform/PlayerInfo.h"

namespace {
// Reads "code"; false when the reply does not read (the reason in `error`).
bool ReadCode(const std::string& text, int& code, std::string& error) {
    auto r = eng::JsonReader::Parse(text);
    r.Req("code", code);
    // `error` is written only on failure. A true result means no more than that a code was read;
    // callers that care about success compare it with kSuccess.
    if (!r.ok()) error = r.error();
    return r.ok();
}
}  // namespace

void MyHttp::GetOnlineConfig() {
    StartRoutine(AsyncGet(m_OnlineParamPath, [](bool ok, const std::string& text) {
        if (DontDestroy::sDebug) MyLog::Info(text);
        if (!ok) return;
        // Parsed into a local first, so a failed download or an unreadable file leaves the config
        // already held by DontDestroy in place.
        OnlineConfig config;
        std::string error;
        if (!OnlineConfig::Parse(text, config, error)) {
            MyLog::Error("===> 获取在线参数失败! msg:" + error);
            return;
        }
        DontDestroy::SetOnlineConfig(std::move(config));
    }));
}

// Sends the local save with its version. It needs a known open id and a loaded save, which is why
// the login sets the player's id before it may call this. The result is not reported to the
// caller.
void MyHttp::UploadGameData() {
    const std::string& openId = PlayerInfo::Get().openId();
    DataMgr* data = DataMgr::Instance();
    if (openId.empty() || !data) return;
    if (data->IsLocalSaveStandIn()) {
        // A blank stand-in for an unreadable save must never replace the server's copy.
        MyLog::Info("===>UploadGameData skipped: the local save is a stand-in");
        return;
    }
    eng::Json body;
    body["dataVersion"] = TempLocalData::LocalDataVersion();
    body["openid"] = openId;
    body["platform"] = kPlatformKey;
    // The save travels as one string inside the body, the same form in which the login reply
    // brings gameData back.
    body["gameData"] = data->GetGameDataString();
    body["score"] = DataMgr::GetLevel();
    Post(
        ServerUrl(m_UploadPath), eng::JsonWrite(body),
        [](bool ok, const std::string& text) {
            if (!ok) return;
            int code = 0;
            std::string error;
            if (!ReadCode(text, code, error)) MyLog::Error(error);
        },
        0);
}

// Reports a finished level without waiting for an answer: the null callback drops the reply.
// "score" comes from the save, while the level and step count inside levelInfo are the caller's
// values.
void MyHttp::PassMainGame(int realLevel, int stepCount) {
    const std::string& openId = PlayerInfo::Get().openId();
    if (openId.empty() || !DataMgr::Instance()) return;
    eng::Json body;
    body["openid"] = openId;
    body["score"] = DataMgr::GetLevel();
    body["platform"] = kPlatformKey;
    body["levelInfo"] = eng::Json{{"level", realLevel}, {"step", stepCount}};
    Post(ServerUrl(m_PassPath), eng::JsonWrite(body), nullptr, 0);
}

// The callback runs only when the server answers with code 100 and a friend count. On any other
// outcome it is not called, so a caller must not wait for it.
void MyHttp::GetInviteInfo(std::function<void(int)> callback) {
    Post(
        ServerUrl(m_FriendsPath), eng::JsonWrite(PlayerBody()),
        [callback](bool ok, const std::string& text) {
            if (!ok) return;
            auto r = eng::JsonReader::Parse(text);
            int code = 0, friends = 0;
            r.Req("code", code);
            // "friends" is required only after a success code, so a refusal without that member is
            // not logged as an unreadable reply.
            if (r.ok() && code == kSuccess) r.Req("friends", friends);
            if (!r.ok()) {
                MyLog::Error(r.error());
                return;
            }
            if (code == kSuccess && callback) callback(friends);
        },
        0);
}

void MyHttp::UploadSharerOpenId(const std::string& selfOpenId, const std::string& sharerOpenId) {
    eng::Json body;
    body["openid"] = selfOpenId;
    body["shareOpenid"] = sharerOpenId;
    body["platform"] = kPlatformKey;
    Post(ServerUrl(m_SharePath), eng::JsonWrite(body), nullptr, 0);
}

void MyHttp::UploadHeadInfo(int headIconId, int headBorderId, const std::string& province) {
    eng::Json body = PlayerBody();
    body["province"] = province;
    // addData is JSON text inside the JSON body, so it is written out separately: icon 3 and
    // border 2 become one string holding both members, not a nested object.
    body["addData"] =
        eng::JsonWrite(eng::Json{{"headIconId", headIconId}, {"headBorderId", headBorderId}});
    Post(
        ServerUrl(m_UserPath), eng::JsonWrite(body),
        [](bool ok, const std::string& text) {
            if (!ok) {
                MyLog::Error("[UploadHeadInfo] error 1!");
                return;
            }
            int code = 0;
            std::string error;
            // The flag is raised only once the server has confirmed, so a failed upload leaves it
            // as it was. The instance is tested here because the reply arrives later than the
            // call.
            if (ReadCode(text, code, error) && code == kSuccess && DataMgr::Instance())
                DataMgr::GameData().headInfo.bHeadInfoUploaded = true;
        },
        0);
}

// Takes a complete, already written body. successCallback runs only on code 100, and failures are
// passed over silently, so it cannot serve as a completion signal.
void MyHttp::UploadUserInfo(std::string jsonstr, std::function<void()> successCallback) {
    Post(
        ServerUrl(m_UserPath), std::move(jsonstr),
        [successCallback](bool ok, const std::string& text) {
            if (!ok) return;
            int code = 0;
            std::string error;
            if (ReadCode(text, code, error) && code == kSuccess && successCallback)
                successCallback();
        },
        0);
}

// The local player takes the new name and avatar at once, whatever becomes of the upload. An empty
// avatar address is stored locally but left out of the body.
void MyHttp::UploadNameAndAvatartUrl(const std::string& nickName, const std::string& avatarUrl) {
    PlayerInfo& player = PlayerInfo::Get();
    player.SetNickName(nickName);
    player.SetAvastarUrl(avatarUrl);
    eng::Json body;
    body["openid"] = player.openId();
    body["nickName"] = nickName;
    body["platform"] = kPlatformKey;
    if (!avatarUrl.empty()) body["avatarUrl"] = avatarUrl;
    UploadUserInfo(eng::JsonWrite(body), nullptr);
}

// Returns a pending item at once; the reply handler shares it and completes it later on each path,
// so a caller waiting on it is released even after a failed request.
AAItemPtr MyHttp::CheckAvatarAndNickName(const std::string& openId, const std::string& nickName,
                                         const std::string& avatarUrl) {
    AAItemPtr item = ObjCache::GetAAItem();
    const std::string url = HttpText::JoinUrl(m_ContentCheckHost, kContentCheckPath);
    // The body carries the access key: only the address is logged.
    MyLog::Info("url:" + url);
    eng::Json body;
    body["ak"] = kAK;
    body["openid"] = openId;
    body["nickname"] = nickName;
    body["avatar"] = avatarUrl;
    Post2(url, eng::JsonWrite(body), [item](bool ok, const std::string& text) {
        if (!ok) {
            // No verdict: the caller must not treat this as a refusal.
            item->Complete({});
            return;
        }
        auto r = eng::JsonReader::Parse(text);
        std::string msg;
        r.Req("msg", msg);
        // A reply that arrives without a readable msg counts as a refusal, unlike the transport
        // failure above, which gives no verdict.
        if (!r.ok()) {
            MyLog::Info("==>parse CheckAvatarAndNickName result Error!");
            item->Complete(false);
            return;
        }
        // Lower-casing lets "Success" and "SUCCESS" match. The cast to unsigned char is needed
        // because std::tolower is undefined for negative values, which non-ASCII bytes can be in a
        // plain char.
        for (char& c : msg) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (msg == "success") {
            item->Complete(true);
        } else {
            MyLog::Info("==>CheckAvatarAndNickName error! msg:" + msg);
            item->Complete(false);
        }
    });
    return item;
}

// Looks up a fixed list of reward ids, so other keys in the reply are ignored and the result
// follows the order of kIds. One bad count empties the whole result and marks the reader failed,
// which lets the caller tell a broken reply from one with no awards.
std::vector<RewardPair> MyHttp::ReadRedeemAwards(const eng::JsonReader& awardList) {
    static constexpr int kIds[] = {1000, 2000, 2001, 3001, 3002, 3003, 3004, 3005, 3006, 3007,
                                   3008, 4000, 4001, 4002, 4003, 4004, 5000, 6000, 7000, 7001};
    std::vector<RewardPair> out;
    if (!awardList.IsObject()) {
        awardList.Fail("awardList is not an object");
        return out;
    }
    for (int id : kIds) {
        const std::string key = std::to_string(id);
        if (!awardList.Has(key)) continue;
        std::string countText;
        awardList.Req(key, countText);
        if (!awardList.ok()) return {};
        size_t used = 0;
        int count = 0;
        try {
            count = std::stoi(countText, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text must be consumed: "12" uses 2 of 2 characters and passes, "12a" uses 2 of
        // 3 and fails. Empty text or a value too large for int throws above and ends here with 0
        // used.
        if (used == 0 || used != countText.size()) {
            awardList.Fail("award count of " + key + " is not a decimal number");
            return {};
        }
        // Zero and negative counts are dropped without failing the reply.
        if (count > 0) out.push_back({static_cast<RewardID>(id), count});
    }
    return out;
}

AAItemPtr MyHttp::ChangeCdKeyAAItem(const std::string& openId, const std::string& exchangeCode) {
    AAItemPtr item = ObjCache::GetAAItem();
    // Built once because the body and the signature must carry the same value; open id abc gives
    // WXabc.
    const std::string userid = "WX" + openId;
    eng::Json body;
    body["channel"] = "WX";
    body["exchangeCode"] = exchangeCode;
    body["userid"] = userid;
    // Three separate MD5 texts joined in the order channel, exchangeCode, userid, 96 hex digits in
    // all. Each hash covers the name=value form of the member sent above, so a change to one must
    // be made in both places.
    body["sign"] = eng::Md5Hex("channel=WX") + eng::Md5Hex("exchangeCode=" + exchangeCode) +
                   eng::Md5Hex("userid=" + userid);
    Post2(HttpText::JoinUrl(m_RedeemHost, kRedeemPath), eng::JsonWrite(body),
          [item](bool ok, const std::string& text) {
              if (!ok) {
                  item->Complete({});
                  return;
              }
              auto r = eng::JsonReader::Parse(text);
              // Starts at -1 because 0 is the success value here.
              int errcode = -1;
              r.Req("errcode", errcode);
              std::vector<RewardPair> rewards;
              // The awards are looked for only on success, so a refusal without data is not taken
              // for an unreadable reply. A failure inside the child reader is expected to show in
              // r.ok() below.
              if (r.ok() && errcode == 0)
                  rewards = ReadRedeemAwards(r.Child("data").Child("awardList"));
              if (!r.ok()) {
                  MyLog::Error("===>解析返回失败");
                  item->Complete({});
              } else if (rewards.empty()) {
                  // A refused code and an award list with nothing to give both end empty, as a
                  // transport failure does; the caller cannot tell them apart.
                  item->Complete({});
              } else {
                  item->Complete(std::move(rewards));
              }
          });
    return item;
}

void MyHttp::GetProvince(std::function<void(bool, const std::string&)> callback) {
    Get(HttpText::JoinUrl(m_IpLookupHost, kIpLookupPath),
        [callback](bool ok, const std::string& text) {
            if (!callback) return;
            if (!ok) {
                callback(false, "");
                return;
            }
            auto r = eng::JsonReader::Parse(text);
            int okFlag = 0;
            std::string province;
            r.Req("ok", okFlag);
            if (r.ok() && okFlag == 1) r.Req("province", province);
            // r.ok() is asked again because the province read in between may have failed. Each
            // outcome reaches the callback, with an empty name on failure.
            if (r.ok() && okFlag == 1)
                callback(true, province);
            else
                callback(false, "");
        });
}

void MyHttp::GetShareInfo(std::function<void(const std::string&, const std::string&)> callback) {
    Get(m_ShareImageUrl, [callback](bool ok, const std::string& text) {
        if (!callback) return;
        std::string title, image;
        if (ok) {
            auto r = eng::JsonReader::Parse(text);
            int code = 0;
            r.Req("code", code);
            // This service reports success as 200, not as kSuccess.
            if (r.ok() && code == 200)
                r.Child("data").Req("share_title", title).Req("share_image", image);
            // The title may have been read before the image failed. Clearing both gives the
            // callback a full pair or two empty strings.
            if (!r.ok() || code != 200) title.clear(), image.clear();
        }
        callback(title, image);
    });
}
