#pragma once
// The puzzle's services as far as the app has them: sounds, analytics, the
// platform calls, the save, the win streak, badges, the saving pot, racing,
// the game server, the panel manager with the in-level screens and the
// level's templates.
#include "game/PuzzleServices.h"

class AppPuzzleServices : public PuzzleServices {
  public:
    void PlayBoxUp() override;
    void PlayBoxBroken() override;
    void PlayBoom() override;
    void PlayFrozenBroken() override;
    void PlayKey() override;
    void PlayScissors() override;
    void PlayLinkBroken() override;
    void PlayWoodBroken() override;
    void PlayFrozenTimer() override;
    void PlayMissileFly() override;
    void PlayMissileBoom() override;
    void PlayHammer() override;
    void PlayVacuum() override;
    void PlayAddTime(eng::Vec3 uiPos, int time, bool showAnime) override;
    eng::Vec3 WorldPointToUI(eng::Vec3 world) override;
    void ReleaseGameRes() override;
    void Vibrate() override;
    void LongVibrate() override;
    void UploadScore() override;
    void ReportStartLevel(int level) override;
    void ReportPassLevel(int level) override;
    int AddLevelReplayCount() override;
    void ResetLevelReplay() override;
    int GetLevel() override;
    void SetLevel(int level) override;
    void Save() override;
    bool IsExamMode() override;
    int TransformToRealLevel(int level) override;
    int LevelDifficulty(int level) override;
    void CheckBadgeWhenWin(int level, int difficulty) override;
    void CollectSavingPotCoin(int coins) override;
    void IncreaseWinStreak() override;
    void LogRacingWin() override;
    void PassMainGame(int realLevel, int steps) override;
    void UploadGameData() override;
    // The panel manager and the in-level screens.
    void DontTouch() override;
    void CanTouch() override;
    void SetScaler(float factor) override;
    void OpenGamePanel(int level, std::function<void()> opened) override;
    void OpenRevivePanel(GameFailType failType) override;
    void OpenWinPanel() override;
    void GamePanelUseItem(int itemID, bool isGuide) override;
    void GamePanelItemNodeSelect() override;
    void GamePanelItemEnd() override;
    void AddProp(int propId, int count) override;

    void CloseLevelPanels() override;
    int OpenTutorialFor(int level) override;
    void OpenGuide() override;
};
