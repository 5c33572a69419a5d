/*
 * Generates the accessor bodies for the loose key-value entries. Each macro line below yields a
 * getter and a setter that go straight to MyPlatformUtils with the same key.
 */
#include "data/TempLocalData.h"

#include "platform/MyPlatformUtils.h"

// #Name makes the key text and Set##Name the setter's name, so renaming an entry also changes its
// key and leaves the value stored under the old one unread. An absent number reads as 0.
#define LUMORO_INT_ENTRY(Name)                    \
    int TempLocalData::Name() {                   \
        return MyPlatformUtils::GetInt(#Name, 0); \
    }                                             \
    void TempLocalData::Set##Name(int v) {        \
        MyPlatformUtils::SetInt(#Name, v);        \
    }
#define LUMORO_BOOL_ENTRY(Name)                        \
    bool TempLocalData::Name() {                       \
        return MyPlatformUtils::GetBool(#Name, false); \
    }                                                  \
    void TempLocalData::Set##Name(bool v) {            \
        MyPlatformUtils::SetBool(#Name, v);            \
    }
#define LUMORO_STRING_ENTRY(Name)                         \
    std::string TempLocalData::Name() {                   \
        return MyPlatformUtils::GetString(#Name, "");     \
    }                                                     \
    void TempLocalData::Set##Name(const std::string& v) { \
        MyPlatformUtils::SetString(#Name, v);             \
    }

// The macro chosen must match the type declared in the header, or the definition does not compile.
LUMORO_INT_ENTRY(LocalDataVersion)
LUMORO_STRING_ENTRY(LocalGameVersion)
LUMORO_STRING_ENTRY(GameArchiveData)
LUMORO_STRING_ENTRY(LocalOpenId)
LUMORO_STRING_ENTRY(LocalNickName)
LUMORO_STRING_ENTRY(LocalAvatarUrl)
LUMORO_BOOL_ENTRY(LocalIsAuth)
LUMORO_BOOL_ENTRY(DailyShareUsed)
LUMORO_BOOL_ENTRY(HasHolidayDailyPop)
LUMORO_BOOL_ENTRY(HasEnteredUIBadge)
LUMORO_INT_ENTRY(PopFirstChargeCount)
