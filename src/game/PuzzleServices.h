#pragma once
// Everything the puzzle asks of the app's services (sounds, vibration, the
// panel manager, the save, analytics, meta-game managers, the game server).
// The level calls only this interface; until those services exist the
// stand-in of PuzzleServicesStub.cpp answers, and the services side installs
// its own implementation with PuzzleServices::Install.
#include <functional>

#include "engine/core/Math.h"
#include "game/model/BoardTypes.h"

class PuzzleServices {
  public:
    virtual ~PuzzleServices() = default;
    static PuzzleServices& Current();
    // The installed services stay the caller's; null goes back to the stand-in.
    static void Install(PuzzleServices* services);

    // SoundMgr
    virtual void PlayBoxUp() {}
    virtual void PlayBoxBroken() {}
    virtual void PlayBoom() {}
    virtual void PlayFrozenBroken() {}
    virtual void PlayKey() {}
    virtual void PlayScissors() {}
    virtual void PlayLinkBroken() {}
    virtual void PlayWoodBroken() {}
    virtual void PlayDoorMove() {}
    virtual void PlayFrozenTimer() {}
    virtual void PlayMissileFly() {}
    virtual void PlayMissileBoom() {}
    virtual void PlayHammer() {}
    virtual void PlayVacuum() {}
    // MyPlatformUtils
    virtual void Vibrate() {}
    virtual void LongVibrate() {}
    virtual void UploadScore() {}
    // UIMgr and the in-level panels
    virtual void DontTouch() {}
    virtual void CanTouch() {}
    virtual void SetScaler(float /*factor*/) {}
    // The playing screen for the player's level; `opened` runs once it shows.
    virtual void OpenGamePanel(int /*level*/, std::function<void()> opened) { opened(); }
    virtual void OpenRevivePanel(GameFailType failType);
    // The playing screen's targeting strip: a prop waits for its target, the
    // target is chosen, the prop is over.
    virtual void GamePanelUseItem(int /*itemID*/, bool /*isGuide*/) {}
    virtual void GamePanelItemNodeSelect() {}
    virtual void GamePanelItemEnd() {}
    virtual void OpenWinPanel();
    virtual void CloseLevelPanels() {}
    // The playing screen's add-time effect from a canvas point (the clock
    // flying to the countdown, and "+N" when showAnime).
    virtual void PlayAddTime(eng::Vec3 /*uiPos*/, int /*time*/, bool /*showAnime*/) {}
    virtual eng::Vec3 WorldPointToUI(eng::Vec3 world) { return world; }
    // ManualCache: the level's set of board templates goes with the level.
    virtual void ReleaseGameRes() {}
    // The level's first start: the tutorial of a tutorial level (the id it
    // opened, or -1 when the level has none) and the first-level guide.
    virtual int OpenTutorialFor(int /*level*/) { return -1; }
    virtual void OpenGuide() {}
    // KDReport
    virtual void ReportStartLevel(int /*level*/) {}
    virtual void ReportPassLevel(int /*level*/) {}
    // GameData and DataMgr
    virtual int AddLevelReplayCount() { return 1; }  // the count after adding one
    virtual void ResetLevelReplay() {}               // replay and watched-video counts to 0
    virtual int GetLevel() { return 1; }
    virtual void SetLevel(int /*level*/) {}
    virtual void Save() {}
    // DontDestroy: a build under review shows the wooden looks.
    virtual bool IsExamMode() { return false; }
    // LevelMapping and the level_data table
    virtual int TransformToRealLevel(int level) { return level; }
    // The difficulty of the player's level (badges it earns, the HUD's colours).
    virtual int LevelDifficulty(int /*level*/) { return 1; }
    // BadgeMgr, SavingPotMgr, UserItemMgr, RacingMgr
    virtual void CheckBadgeWhenWin(int /*level*/, int /*difficulty*/) {}
    virtual void CollectSavingPotCoin(int /*coins*/) {}
    virtual void IncreaseWinStreak() {}
    virtual void LogRacingWin() {}
    virtual void AddProp(int /*propId*/, int /*count*/) {}
    // MyHttp
    virtual void PassMainGame(int /*realLevel*/, int /*steps*/) {}
    virtual void UploadGameData() {}
};
