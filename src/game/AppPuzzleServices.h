#pragma once
// The puzzle's services as far as the app has them: analytics, the platform
// calls, the save, the win streak, badges, the saving pot, racing and the
// game server. Everything else keeps the stand-in's answers until its
// service exists (sounds, the in-level panels).
#include "game/PuzzleServices.h"

class AppPuzzleServices : public PuzzleServices {
  public:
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
    void CloseLevelPanels() override;
};
