/*
 * Moves the player by whole levels, storing the new number before the load starts. The steps
 * refuse to leave the range and report that by toast, while ToLevel itself checks no range.
 */
#include "game/screens/DebugLevels.h"

#include "core/App.h"
#include "core/PrepareInfo.h"
#include "data/DataMgr.h"
#include "ui/ToastMgr.h"

namespace DebugLevels {

namespace {
void Toast(const char* text) {
    if (ToastMgr* t = ToastMgr::Instance()) t->Tips(text);
}
}  // namespace

void ToLevel(int level) {
    DataMgr::SetLevel(level);
    if (App* app = App::Instance()) app->LoadLevel(level, PrepareInfo{});
}

bool ToLastLevel() {
    int level = DataMgr::GetLevel();
    if (level <= 1) {
        Toast("已经是第一关了!");
        return false;
    }
    ToLevel(level - 1);
    return true;
}

bool ToNextLevel() {
    int level = DataMgr::GetLevel();
    // 6499 may still step to 6500; from 6500 on the step is refused.
    if (level > 6499) {
        Toast("已经是最后一关了.");
        return false;
    }
    ToLevel(level + 1);
    return true;
}

}  // namespace DebugLevels
