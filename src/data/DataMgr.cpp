/*
 * Holds the player's record in memory and moves it between the local store and the server's copy.
 * Load, SyncServerData and StartAfresh each replace the whole record and then run CheckGameData,
 * which repairs the level and starts a new day when one is due. Changes reach the store only
 * through Save, directly or once at the end of the frame. A mark in the store remembers across
 * launches that the local save replaced an unreadable one.
 */
#include "data/DataMgr.h"

#include <stdexcept>

#include "core/JsonRecord.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/Saturate.h"
#include "data/SaveCheck.h"
#include "data/TempLocalData.h"
#include "engine/core/Engine.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

void DataMgr::Init() {
    if (sInstance) throw std::logic_error("====> already Init");
    sInstance.reset(new DataMgr());
    sInstance->Load();
}

void DataMgr::Shutdown() {
    sInstance.reset();
}

void DataMgr::Load() {
    mGameData = ::GameData();
    const bool present = MyPlatformUtils::HasKey(kPrefGameData);
    if (!present && TempLocalData::LocalDataVersion() <= 0) {
        CheckGameData();  // a device that never saved: a new player
        return;
    }
    // A device that saved before must hold a readable record of a real player;
    // anything else (no key, an empty or non-text value, "{}", a level of 0)
    // is kept aside and marked, so the server's copy is taken at the login
    // and the blank stand-in is never uploaded over it.
    const std::string text = MyPlatformUtils::GetString(kPrefGameData, "");
    SaveReading reading = ReadPlayerSave(text);
    if (reading.readable) {
        mGameData = std::move(reading.record);
    } else {
        MyLog::Error("===>the local save is unreadable: " + reading.why);
        MyPlatformUtils::SetString(kUnreadableBackupKey, text);
        MyPlatformUtils::SetBool(kUnreadableMarkKey, true);
        // Later saves count up from 0 again, but LocalDataVersionForSync keeps reporting 0 until
        // the mark is cleared.
        TempLocalData::SetLocalDataVersion(0);
    }
    CheckGameData();
}

void DataMgr::Save() {
    // At the top of int the version stays there instead of wrapping to a negative number, which
    // Load would take for a device that never saved.
    TempLocalData::SetLocalDataVersion(SaturatingAdd(TempLocalData::LocalDataVersion(), 1));
    MyPlatformUtils::SetString(kPrefGameData, GetGameDataString());
}

void DataMgr::SaveAtEndOfFrame() {
    if (mSavePending) {
        MyLog::Info("===>当前帧已请求保存!");
        return;
    }
    // Without an engine there is no end of frame to wait for, so the save happens at once.
    if (!eng::Engine::Exists()) {
        Save();
        return;
    }
    mSavePending = true;
    // The callback looks the instance up again because Shutdown may have dropped it meanwhile. A
    // new instance starts with no save pending, so a callback left from the old one does nothing.
    // The record is written as it stands then, including changes made after the request.
    eng::Engine::Get().AtEndOfFrame([] {
        DataMgr* self = Instance();
        if (!self || !self->mSavePending) return;
        self->mSavePending = false;
        MyLog::Info(eng::StrFormat("===>当前frameId:{0}", eng::Time::frameCount()));
        self->Save();
    });
}

void DataMgr::SyncServerData(const std::string& gameData) {
    // Parsed into a separate reading first, so a bad text throws with the live record and the mark
    // untouched.
    SaveReading reading = ReadPlayerSave(gameData);
    if (!reading.readable) {
        const std::string msg = "同步服务端数据失败! error:" + reading.why;
        MyLog::Error(msg);
        throw std::runtime_error(msg);
    }
    mGameData = std::move(reading.record);
    ClearStandInMark();
    CheckGameData();
}

void DataMgr::StartAfresh() {
    mGameData = ::GameData();
    ClearStandInMark();
    CheckGameData();
}

std::string DataMgr::GetGameDataString() const {
    return jsonrec::Dump(mGameData);
}

// XOR with the same mask undoes itself, so SetLevel and GetLevel share one constant. The
// levelEncode flag tells masked values from plain ones, which are returned as stored.
int DataMgr::GetLevel() {
    const ::GameData& d = GameData();
    return d.levelEncode ? d.level ^ levelSecret : d.level;
}

void DataMgr::SetLevel(int level) {
    ::GameData& d = GameData();
    const int masked = level ^ levelSecret;
    if (d.level == masked && d.levelEncode) return;
    d.level = masked;
    d.levelEncode = true;
}

void DataMgr::CheckGameData() {
    if (GetLevel() <= 0) {
        MyLog::Info("fix level!");
        SetLevel(1);
    }
    PlayerInfo& player = PlayerInfo::Get();
    // Copied before DailyReset can overwrite the launch time, so PlayerInfo keeps the previous
    // one.
    player.cachedLastLaunchTime = mGameData.lastLaunchTimeMs;
    player.cachedLastWCEndTime = mGameData.userItemInfo.weekCardEndTimeMs;

    const int64_t now = MyTimeUtils::Now();
    // A clock behind the last launch does not start a new day by itself; the reset runs only if an
    // earlier check in this process had already found one.
    if (now < mGameData.lastLaunchTimeMs) {
        MyLog::Info("===>用户修改过本地时间...不算新的一天");
        if (!mIsNewDay) return;
    } else {
        mIsNewDay = !MyTimeUtils::IsToday(mGameData.lastLaunchTimeMs);
        if (!mIsNewDay) return;
    }
    DailyReset();
}

void DataMgr::DailyReset() {
    // Moves on only with a reset, so later checks on the same day find today's time and leave the
    // counters alone.
    mGameData.lastLaunchTimeMs = MyTimeUtils::Now();
    TempLocalData::SetDailyShareUsed(false);
    TempLocalData::SetHasHolidayDailyPop(false);
    mGameData.dailyWatchedVideoCount = 0;
    mGameData.dailyShareCount = 0;
    UserItemInfo& u = mGameData.userItemInfo;
    u.dailyEspecialShare = 0;
    u.dailyEspecialShareClaimed = false;
    u.dailyPopedVersionSubscribe = false;
    u.dailyRewardClaimedCount = 0;
    u.dailyPopedDailyReward = false;
    u.dailyClaimedFreeCoinInShop = false;
    u.dailyFreeRewardIndex = 0;
    u.dailyBuyedPowerBundleCount = 0;
    u.dailyUsedFreeCoinCount = 0;
    u.dailyUsedFreePowerCount = 0;
    u.dailyOpenedYXQ = u.dailyOpenedSubscribe = u.dailyOpenedAddToApp = false;
    u.dailyOpenedAddToDesktop = u.dailyWeekCardClaimed = u.dailyPopedWeekCard = false;
    u.dailyPopedWeekCardDailyReward = u.dailyPopedWeekCardExpired = false;
    mGameData.savingPotInfo.dailyOpendSavingPot = false;
}

int DataMgr::LocalDataVersionForSync() const {
    return IsLocalSaveStandIn() ? 0 : TempLocalData::LocalDataVersion();
}

bool DataMgr::IsLocalSaveStandIn() const {
    return MyPlatformUtils::GetBool(kUnreadableMarkKey, false);
}

void DataMgr::ClearStandInMark() {
    MyPlatformUtils::ClearKey(kUnreadableMarkKey);
}
