/*
 * Gives static, typed access to single stored values, so callers need no instance. The class has
 * no fields and keeps no copy: each getter reads the store again.
 */
#pragma once
// The loose entries of the key-value store beside the save document; each
// key is the accessor's name.
#include <string>

// A new entry needs its getter and setter declared here and one matching macro line in the source
// file.
class TempLocalData {
  public:
    static int LocalDataVersion();
    static void SetLocalDataVersion(int v);
    static std::string LocalGameVersion();
    static void SetLocalGameVersion(const std::string& v);
    static std::string GameArchiveData();
    static void SetGameArchiveData(const std::string& v);
    static std::string LocalOpenId();
    static void SetLocalOpenId(const std::string& v);
    static std::string LocalNickName();
    static void SetLocalNickName(const std::string& v);
    static std::string LocalAvatarUrl();
    static void SetLocalAvatarUrl(const std::string& v);
    // Flags read false until stored, so false cannot tell "unset" from "set to false".
    static bool LocalIsAuth();
    static void SetLocalIsAuth(bool v);
    static bool DailyShareUsed();
    static void SetDailyShareUsed(bool v);
    static bool HasHolidayDailyPop();
    static void SetHasHolidayDailyPop(bool v);
    static bool HasEnteredUIBadge();
    static void SetHasEnteredUIBadge(bool v);
    static int PopFirstChargeCount();
    static void SetPopFirstChargeCount(int v);
};
