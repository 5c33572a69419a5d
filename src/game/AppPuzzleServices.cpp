#include "game/AppPuzzleServices.h"

#include "config/LevelMapping.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "net/MyHttp.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"

// Each service may be missing in a run that skipped the boot (a level
// started straight from its file): then the stand-in's answer stands.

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
    return ++DataMgr::GameData().levelReplayCount;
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

int AppPuzzleServices::TransformToRealLevel(int level) {
    return LevelMapping::TransformToRealLevel(level, 300);
}

void AppPuzzleServices::IncreaseWinStreak() {
    if (UserItemMgr* u = UserItemMgr::Instance()) u->IncreaseWinStreak();
}

void AppPuzzleServices::PassMainGame(int realLevel, int steps) {
    if (MyHttp* h = MyHttp::Instance()) h->PassMainGame(realLevel, steps);
}

void AppPuzzleServices::UploadGameData() {
    if (MyHttp* h = MyHttp::Instance()) h->UploadGameData();
}
