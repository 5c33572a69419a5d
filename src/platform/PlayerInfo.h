#pragma once
// The signed-in player, in memory only. One instance for the run
// (PlayerInfo::Get(), held by the boot object as its sPlayerInfo).
#include <cstdint>
#include <map>
#include <string>

#include "platform/SubscribeInfo.h"

class PlayerInfo {
  public:
    static PlayerInfo& Get();

    std::string _openId;
    std::string _nickName;
    std::string _avatarUrl;
    std::string _appId;
    std::map<std::string, SubscribeInfo> _subscribeInfoDict;
    int64_t cachedLastLaunchTime = 0;
    int64_t cachedLastWCEndTime = 0;
    int hotSceneValue = 0;
    int coldSceneValue = 0;
    std::string sessionKey;
    // The sign-in token, in memory only and never logged: the store's
    // stand-in knows the player by it.
    std::string loginToken;
    bool localIsNewUser = false;
    std::string version;
    bool isNewUser = false;
    bool isLiuHaiPing = false;
    float exitBtnDistanceTop = 0;
    bool videoAdEnable = true;
    bool isAuth = false;

    const std::string& openId() const { return _openId; }
    const std::string& nickName() const { return _nickName; }
    const std::string& avatarUrl() const { return _avatarUrl; }
    const std::string& appId() const { return _appId; }
    const std::map<std::string, SubscribeInfo>& subscribeInfoDict() const {
        return _subscribeInfoDict;
    }

    void Init();
    // Empty values are refused with an error log; the field keeps its value.
    void SetOpenId(const std::string& v);
    void SetNickName(const std::string& v);
    void SetAvastarUrl(const std::string& v);
    void SetAppId(const std::string& v);
    const std::string& GetOpenId() const { return _openId; }
    const std::string& GetNickName() const { return _nickName; }
    const std::string& GetAvastarUrl() const { return _avatarUrl; }
    const std::string& GetAppId() const { return _appId; }

    void InitSubscribeInfo();
    SubscribeInfo* GetPowerSubscribeInfo();
    int GetSubscribeValue() const;
    bool LocalEmptyButNotNewUser() const { return localIsNewUser && !isNewUser; }
    std::string ToString() const;

    // A fresh record (tests; the log-out restart).
    void ResetForTests() { *this = PlayerInfo(); }
};
