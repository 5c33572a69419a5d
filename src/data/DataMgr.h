#pragma once
// Owns the save document: loads it from the key-value store, repairs it,
// runs the daily reset, saves it (at most once per frame when asked through
// SaveAtEndOfFrame), takes the server's copy, and keeps the level masked.
#include <memory>
#include <string>

#include "data/GameData.h"

class DataMgr {
  public:
    static constexpr const char* kPrefGameData = "TripleGameData";
    // Where an unreadable local save is kept instead of being overwritten.
    static constexpr const char* kUnreadableBackupKey = "TripleGameDataUnreadable";
    // Set while the local save is a stand-in for an unreadable one: the login
    // must take the server's copy.
    static constexpr const char* kUnreadableMarkKey = "TripleGameDataIsStandIn";
    static constexpr int levelSecret = 0x2B6D4F19;

    // Makes the instance and loads the save; throws "====> already Init" the second time.
    static void Init();
    // Drops the instance (tests, and the log-out restart).
    static void Shutdown();
    static DataMgr* Instance() { return sInstance.get(); }
    static ::GameData& GameData() { return sInstance->mGameData; }

    // "LocalDataVersion" + 1, then the document under "TripleGameData".
    void Save();
    // One save at the end of this frame however often it is asked for.
    void SaveAtEndOfFrame();
    // Replaces the record with the server's text, then repairs it and runs the
    // daily check. Throws (after the error log) when the text does not parse.
    void SyncServerData(const std::string& gameData);
    // A blank new record in place of the live one (a player the server knows
    // without a readable save, when no readable local save may stand in).
    void StartAfresh();
    std::string GetGameDataString() const;
    // The repair and daily check that follow loading and the server sync.
    void CheckGameData();
    // The data-ready step of the login (defined with the login).
    void OnGameDataReady();

    static int GetLevel();
    static void SetLevel(int level);
    int GetInviteFriendCount() const { return mGameData.inviteFriendCount; }
    void SetInviteFriendCount(int count) { mGameData.inviteFriendCount = count; }

    // The local version the login compares with the server's: 0 while the
    // local save stands in for an unreadable one.
    int LocalDataVersionForSync() const;
    bool IsLocalSaveStandIn() const;
    // The login took or uploaded a good copy: the stand-in mark goes.
    void ClearStandInMark();

    ::GameData mGameData;
    bool mIsNewDay = false;

  private:
    DataMgr() = default;
    void Load();
    void DailyReset();
    static inline std::unique_ptr<DataMgr> sInstance;
    bool mSavePending = false;
};
