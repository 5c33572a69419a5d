/*
 * Carries the puzzle's calls out to the app's managers, looking each singleton up again on every
 * call instead of holding a pointer. Where a manager is missing, the call does nothing, returns a
 * neutral value or goes to the PuzzleServices base. Panels open asynchronously with their data in
 * a shared pointer, and later calls reach the in-level screen by asking UIMgr for it again. Level
 * numbers go through LevelMapping before the config is read.
 */
#include "game/AppPuzzleServices.h"

#include <memory>
#include <stdexcept>

#include "assets/ManualCache.h"
#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "config/LevelMapping.h"
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/Saturate.h"
#include "data/BadgeMgr.h"
#include "data/DataMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "data/UserItemMgr.h"
#include "game/screens/UI_GamePanel.h"
#include "game/screens/UI_TutorialDialog.h"
#include "net/MyHttp.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// Each service may be missing in a run that skipped the boot (a level
// started straight from its file): then the stand-in's answer stands.

namespace {
// Runs play at once and keeps nothing, so a lambda passed here may safely refer to the caller's
// locals. Without a SoundMgr it is not called.
template <class F>
void Sound(F play) {
    if (SoundMgr* s = SoundMgr::Instance()) play(*s);
}
}  // namespace

void AppPuzzleServices::PlayBoxUp() {
    Sound([](SoundMgr& s) { s.PlayBoxUp(); });
}
void AppPuzzleServices::PlayBoxBroken() {
    Sound([](SoundMgr& s) { s.PlayBoxBroken(); });
}
void AppPuzzleServices::PlayBoom() {
    Sound([](SoundMgr& s) { s.PlayBoom(); });
}
void AppPuzzleServices::PlayFrozenBroken() {
    Sound([](SoundMgr& s) { s.PlayFrozenBroken(); });
}
void AppPuzzleServices::PlayKey() {
    Sound([](SoundMgr& s) { s.PlayKey(); });
}
void AppPuzzleServices::PlayScissors() {
    Sound([](SoundMgr& s) { s.PlayScissors(); });
}
void AppPuzzleServices::PlayLinkBroken() {
    Sound([](SoundMgr& s) { s.PlayLinkBroken(); });
}
void AppPuzzleServices::PlayWoodBroken() {
    Sound([](SoundMgr& s) { s.PlayWoodBroken(); });
}
void AppPuzzleServices::PlayFrozenTimer() {
    Sound([](SoundMgr& s) { s.PlayFrozenTimer(); });
}
void AppPuzzleServices::PlayMissileFly() {
    Sound([](SoundMgr& s) { s.PlayMissileFly(); });
}
void AppPuzzleServices::PlayMissileBoom() {
    Sound([](SoundMgr& s) { s.PlayMissileBoom(); });
}
void AppPuzzleServices::PlayHammer() {
    Sound([](SoundMgr& s) { s.PlayHammer(); });
}
void AppPuzzleServices::PlayVacuum() {
    Sound([](SoundMgr& s) { s.PlayVacuum(); });
}

// Without a UIMgr the point comes back unchanged, still in world coordinates.
eng::Vec3 AppPuzzleServices::WorldPointToUI(eng::Vec3 world) {
    UIMgr* ui = UIMgr::Instance();
    return ui ? ui->WorldPointToUIWorldPoint(world) : world;
}

// uiPos reaches the panel unconverted. The effect plays whenever the panel is found; showAnime
// only decides whether the added time is shown as well.
void AppPuzzleServices::PlayAddTime(eng::Vec3 uiPos, int time, bool showAnime) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    auto* panel = ui->GetPanel<UI_GamePanel>(UIConfig::UI_GamePanel);
    if (!panel) return;
    panel->AddTimeAnimFX(uiPos, 0.7f);
    if (showAnime) panel->AddTimeAnim(uiPos, static_cast<float>(time));
}

void AppPuzzleServices::ReleaseGameRes() {
    if (ManualCache* m = ManualCache::Instance()) m->ReleaseGameRes();
}

// The platform and report calls are static and need no instance check, so they go out even when
// the managers are missing.
void AppPuzzleServices::Vibrate() {
    MyPlatformUtils::Vibrate();
}
void AppPuzzleServices::LongVibrate() {
    MyPlatformUtils::LongVibrate();
}
void AppPuzzleServices::UploadScore() {
    MyPlatformUtils::UploadScore();
}
void AppPuzzleServices::ReportStartLevel(int level) {
    KDReport::StartLevel(level, 1);
}
void AppPuzzleServices::ReportPassLevel(int level) {
    KDReport::PassLevel(level, 1);
}

int AppPuzzleServices::AddLevelReplayCount() {
    if (!DataMgr::Instance()) return PuzzleServices::AddLevelReplayCount();
    int& count = DataMgr::GameData().levelReplayCount;
    // count refers into the game data itself, so the assignment both stores and returns the new
    // value: a stored 2 becomes 3 and 3 is returned. Save() remains a separate call.
    return count = SaturatingAdd(count, 1);
}

void AppPuzzleServices::ResetLevelReplay() {
    if (!DataMgr::Instance()) return;
    DataMgr::GameData().levelReplayCount = 0;
    DataMgr::GameData().levelWatchedVideoCount = 0;
}

int AppPuzzleServices::GetLevel() {
    return DataMgr::Instance() ? DataMgr::GetLevel() : PuzzleServices::GetLevel();
}

void AppPuzzleServices::SetLevel(int level) {
    if (DataMgr::Instance()) DataMgr::SetLevel(level);
}

void AppPuzzleServices::Save() {
    if (DataMgr* d = DataMgr::Instance()) d->Save();
}

// Without a DontDestroy object the answer is false, an ordinary game.
bool AppPuzzleServices::IsExamMode() {
    return DontDestroy::Instance() && DontDestroy::Instance()->IsExamMode();
}

// LevelDifficulty passes the same 300. Change both together, or the level played and the
// difficulty looked up may come from different entries.
int AppPuzzleServices::TransformToRealLevel(int level) {
    return LevelMapping::TransformToRealLevel(level, 300);
}

// Takes the unmapped level and maps it here; passing a result of TransformToRealLevel would map it
// twice. The base answers, also from the unmapped number, until the config is ready.
int AppPuzzleServices::LevelDifficulty(int level) {
    ConfigMgr* config = ConfigMgr::Instance();
    if (!config || !config->isConfigReady()) return PuzzleServices::LevelDifficulty(level);
    try {
        // Only std::out_of_range is caught, whether the mapping or the lookup throws it; other
        // exceptions reach the caller.
        return config->GetLevelDataItem(LevelMapping::TransformToRealLevel(level, 300)).difficult;
    } catch (const std::out_of_range& e) {
        // The shell already loads such a level plainly; it plays as the first difficulty.
        MyLog::Error(e.what());
        return PuzzleServices::LevelDifficulty(level);
    }
}

void AppPuzzleServices::CheckBadgeWhenWin(int level, int difficulty) {
    if (BadgeMgr* badge = BadgeMgr::Instance()) badge->CheckBadgeWhenWin(level, difficulty);
}

void AppPuzzleServices::CollectSavingPotCoin(int coins) {
    if (SavingPotMgr* pot = SavingPotMgr::Instance()) pot->CollectionCoin(coins);
}

void AppPuzzleServices::IncreaseWinStreak() {
    if (UserItemMgr* u = UserItemMgr::Instance()) u->IncreaseWinStreak();
}

void AppPuzzleServices::LogRacingWin() {
    if (RacingMgr* racing = RacingMgr::Instance()) racing->LogWinData();
}

// realLevel goes out as given, unlike in LevelDifficulty, which maps its own argument.
void AppPuzzleServices::PassMainGame(int realLevel, int steps) {
    if (MyHttp* h = MyHttp::Instance()) h->PassMainGame(realLevel, steps);
}

void AppPuzzleServices::UploadGameData() {
    if (MyHttp* h = MyHttp::Instance()) h->UploadGameData();
}

// No count of blocks is kept here, so matching each DontTouch with a CanTouch is left to the
// callers and panels.
void AppPuzzleServices::DontTouch() {
    if (UIMgr* ui = UIMgr::Instance()) ui->DontTouch();
}

void AppPuzzleServices::CanTouch() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CanTouch();
}

void AppPuzzleServices::SetScaler(float factor) {
    if (UIMgr* ui = UIMgr::Instance()) ui->SetScaler(factor);
}

// opened must hold a callable: the panel callback invokes it untested, and an empty std::function
// throws std::bad_function_call. It is moved into that callback, or into the base's version when
// there is no UIMgr.
void AppPuzzleServices::OpenGamePanel(int level, std::function<void()> opened) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return PuzzleServices::OpenGamePanel(level, std::move(opened));
    ui->AsyncOpenPanel(UIConfig::UI_GamePanel,
                       std::make_shared<GamePanelData>(LevelDifficulty(level), level),
                       [opened = std::move(opened)](UIPanel*) { opened(); });
}

// The revive dialog releases the touch blocker the fail raised.
void AppPuzzleServices::OpenRevivePanel(GameFailType failType) {
    // The fail type travels as an int, so the reader must ask for PanelData<int>, not for the
    // enum.
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return PuzzleServices::OpenRevivePanel(failType);
    ui->AsyncOpenPanel(UIConfig::UI_ReviveDialog,
                       std::make_shared<PanelData<int>>(static_cast<int>(failType)));
}

namespace {
// Null stands for a missing UIMgr as well as for a panel not found, so one test in each caller
// covers both.
UI_GamePanel* GamePanel() {
    UIMgr* ui = UIMgr::Instance();
    return ui ? ui->GetPanel<UI_GamePanel>(UIConfig::UI_GamePanel) : nullptr;
}
}  // namespace

void AppPuzzleServices::GamePanelUseItem(int itemID, bool isGuide) {
    if (UI_GamePanel* panel = GamePanel()) panel->UseItem(itemID, isGuide);
}

void AppPuzzleServices::GamePanelItemNodeSelect() {
    if (UI_GamePanel* panel = GamePanel()) panel->OnItemNodeSelect();
}

void AppPuzzleServices::GamePanelItemEnd() {
    if (UI_GamePanel* panel = GamePanel()) panel->ItemEnd();
}

// For 3006 and 3008 count means minutes of the timed booster, not pieces: 30 adds half an hour.
void AppPuzzleServices::AddProp(int propId, int count) {
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddProp(propId, count);
}

void AppPuzzleServices::OpenWinPanel() {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return PuzzleServices::OpenWinPanel();
    ui->AsyncOpenPanel(UIConfig::UI_WinPanel);
}

// The win and fail screens close themselves once their next step has begun.
void AppPuzzleServices::CloseLevelPanels() {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ClosePanel(UIConfig::UI_GuideDialog);
    ui->ClosePanel(UIConfig::UI_GamePrepareAnim);
    ui->ClosePanel(UIConfig::UI_GamePanel);
}

// Returns the tutorial's id, or -1 when the level has none or there is no UIMgr to show it.
// IsTutorialLevel fills info, so tutorialId is read only after it has returned true. The id comes
// back without waiting for the dialog to open.
int AppPuzzleServices::OpenTutorialFor(int level) {
    TutorialInfo info;
    UIMgr* ui = UIMgr::Instance();
    if (!ui || !UI_TutorialDialog::IsTutorialLevel(level, info)) return -1;
    ui->AsyncOpenPanel(UIConfig::UI_TutorialDialog,
                       std::make_shared<PanelData<int>>(static_cast<int>(info.tutorialId)));
    return static_cast<int>(info.tutorialId);
}

void AppPuzzleServices::OpenGuide() {
    if (UIMgr* ui = UIMgr::Instance()) ui->AsyncOpenPanel(UIConfig::UI_GuideDialog);
}
