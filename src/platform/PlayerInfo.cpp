/*
 * Fills and reads the in-memory record of the player. Init copies device and build facts from
 * MyUtils and MyPlatformUtils, the setters take identity fields through one shared check, and
 * InitSubscribeInfo builds the reminder table that the subscription getters read. Before that
 * table is built, the power lookup gives null and the subscribe value is 0.
 */
#include "platform/PlayerInfo.h"

#include <sstream>

#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "platform/MyPlatformUtils.h"

// Built on the first call; every caller then shares the same object.
PlayerInfo& PlayerInfo::Get() {
    static PlayerInfo info;
    return info;
}

void PlayerInfo::Init() {
    isLiuHaiPing = MyUtils::IsLiuhaiping();
    videoAdEnable = true;
    exitBtnDistanceTop = MyPlatformUtils::GetExitBottomDistanceTop();
    version = MyPlatformUtils::GetVersion();
}

namespace {
void SetChecked(std::string& field, const std::string& v, const char* error) {
    if (v.empty()) {
        MyLog::Error(error);
        return;
    }
    field = v;
}
}  // namespace

void PlayerInfo::SetOpenId(const std::string& v) {
    SetChecked(_openId, v, "newOpenId is null or empty!");
}
void PlayerInfo::SetNickName(const std::string& v) {
    SetChecked(_nickName, v, "newNickName is null or empty!");
}
void PlayerInfo::SetAvastarUrl(const std::string& v) {
    SetChecked(_avatarUrl, v, "newAvasatarUrl is null or empty!");
}
void PlayerInfo::SetAppId(const std::string& v) {
    SetChecked(_appId, v, "newAppId is null or empty!");
}

void PlayerInfo::InitSubscribeInfo() {
    auto put = [this](const std::string& id, const char* title, const char* desc, int shift) {
        // Overwrites an existing entry, so running this again marks all three reminders as not
        // accepted. The ids are read now, so they must be set beforehand.
        _subscribeInfoDict[id] = SubscribeInfo(id, false, title, desc, shift);
    };
    put(SubscribeInfo::kPowerTemplateId, "体力提醒", "您会在体力已满时收到通知", 0);
    put(SubscribeInfo::kVersionTemplateId, "版本更新提醒", "您会在版本更新时收到通知", 1);
    put(SubscribeInfo::kActivityTemplateId, "活动提醒", "您会在活动开启时收到通知", 2);
}

// The pointer leads into the map itself: changes through it count in GetSubscribeValue, and it
// must not outlive the entry.
SubscribeInfo* PlayerInfo::GetPowerSubscribeInfo() {
    auto it = _subscribeInfoDict.find(SubscribeInfo::kPowerTemplateId);
    return it == _subscribeInfoDict.end() ? nullptr : &it->second;
}

// Each reminder has its own bit, so the sum works as a bit mask: power (1) and activity (4)
// accepted give 5.
int PlayerInfo::GetSubscribeValue() const {
    int sum = 0;
    for (const auto& [id, info] : _subscribeInfoDict) sum += info.value;
    return sum;
}

// Leaves out sessionKey and loginToken; keep it so, as the token must not reach a log.
std::string PlayerInfo::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    std::ostringstream s;
    s << "openid:" << _openId << "nickName:" << _nickName << "avatarUrl:" << _avatarUrl
      << "version:" << version << "isLiuHaiPing:" << flag(isLiuHaiPing)
      << "exitBtnDistanceTop:" << exitBtnDistanceTop << "localIsNewUser:" << flag(localIsNewUser)
      << "videoAdEnable:" << flag(videoAdEnable) << "isNewUser:" << flag(isNewUser)
      << "isAuth:" << flag(isAuth);
    return s.str();
}
