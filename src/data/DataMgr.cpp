#include "data/DataMgr.h"

#include <stdexcept>

#include "core/JsonRecord.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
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
    const std::string text = MyPlatformUtils::GetString(kPrefGameData, "");
    mGameData = ::GameData();
    if (!text.empty()) {
        try {
            mGameData = jsonrec::Parse<::GameData>(text);
        } catch (const std::exception& e) {
            MyLog::Error(e.what());
            // Keep what we could not read and make sure a blank record never
            // wins over the server's copy at the next login.
            MyPlatformUtils::SetString(kUnreadableBackupKey, text);
            MyPlatformUtils::SetBool(kUnreadableMarkKey, true);
            TempLocalData::SetLocalDataVersion(0);
            mGameData = ::GameData();
        }
    }
    CheckGameData();
}

void DataMgr::Save() {
    TempLocalData::SetLocalDataVersion(TempLocalData::LocalDataVersion() + 1);
    MyPlatformUtils::SetString(kPrefGameData, GetGameDataString());
}

void DataMgr::SaveAtEndOfFrame() {
    if (mSavePending) {
        MyLog::Info("===>当前帧已请求保存!");
        return;
    }
    if (!eng::Engine::Exists()) {
        Save();
        return;
    }
    mSavePending = true;
    eng::Engine::Get().AtEndOfFrame([] {
        DataMgr* self = Instance();
        if (!self || !self->mSavePending) return;
        self->mSavePending = false;
        MyLog::Info(eng::StrFormat("===>当前frameId:{0}", eng::Time::frameCount()));
        self->Save();
    });
}

void DataMgr::SyncServerData(const std::string& gameData) {
    ::GameData parsed;
    try {
        parsed = jsonrec::Parse<::GameData>(gameData);
    } catch (const std::exception& e) {
        const std::string msg = std::string("同步服务端数据失败! error:") + e.what();
        MyLog::Error(msg);
        throw std::runtime_error(msg);
    }
    mGameData = std::move(parsed);
    ClearStandInMark();
    CheckGameData();
}

std::string DataMgr::GetGameDataString() const {
    return jsonrec::Dump(mGameData);
}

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
    player.cachedLastLaunchTime = mGameData.lastLaunchTimeMs;
    player.cachedLastWCEndTime = mGameData.userItemInfo.weekCardEndTimeMs;

    const int64_t now = MyTimeUtils::Now();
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
