#include "game/LevelStart.h"

#include <functional>
#include <memory>

#include "core/App.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StrFormat.h"
#include "game/AppPuzzleServices.h"
#include "game/DravelinGame.h"
#include "game/GameRes.h"
#include "game/boosters/DravelinGamePrepare.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace LevelStart {

void InstallAppHooks() {
    // Before the boot preloads the level template: its material fields are
    // read as the game's types declare them.
    GameRes::RegisterComponents();
    static AppPuzzleServices services;
    PuzzleServices::Install(&services);
    App::sLevelHooks.createLevelObject = [] {
        return DravelinGame::CreateLevelObject()->gameObject();
    };
    App::sLevelHooks.startGame = [](eng::GameObject* go, int level, PrepareInfo info) {
        return AsyncStartGame(go, level, info);
    };
}

namespace {

eng::Routine PrepareEndScreens() {
    // The level ends on one of these: their pictures and labels are made
    // while it is played, one screen a frame, once the level's first second
    // is over (its own first frames, its board and pictures arriving: its
    // busiest; the pops these screens draw ahead follow). A screen asked for
    // before it is made opens as any other.
    static const PanelConfig* const kScreens[] = {
        &UIConfig::UI_WinPanel, &UIConfig::UI_ReviveDialog, &UIConfig::UI_FailPanel};
    co_await eng::WaitSeconds(1);
    for (const PanelConfig* screen : kScreens) {
        co_await eng::WaitNextFrame();
        if (UIMgr* ui = UIMgr::Instance()) ui->PreparePanel(*screen);
    }
}

}  // namespace

eng::Routine AsyncStartGame(eng::GameObject* levelObject, int level, PrepareInfo prepareInfo) {
    MyPlatformUtils::WXInfo(eng::StrFormat("开始加载关卡{0}", level));
    DravelinGame* game = levelObject ? levelObject->GetComponent<DravelinGame>() : nullptr;
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    if (!game || !catalog) co_return;
    game->SetPrepareInfo(prepareInfo);
    int realLevel = PuzzleServices::Current().TransformToRealLevel(level);
    std::string path = eng::StrFormat("maingame/levels/lv_{0}", realLevel);
    auto text = std::make_shared<std::shared_ptr<eng::TextAsset>>();
    auto arrived = std::make_shared<bool>(false);
    catalog->LoadText(path, [text, arrived](std::shared_ptr<eng::TextAsset> t) {
        *text = std::move(t);
        *arrived = true;
    });
    // A named predicate: GCC destroys a lambda temporary inside co_await twice.
    std::function<bool()> hasArrived = [arrived] { return *arrived; };
    co_await eng::WaitUntil(hasArrived);
    if (!*text) {
        eng::Log::Error("===>level file missing: " + path);
        co_return;
    }
    LevelConfig config;
    try {
        config = ParseLevel((*text)->text(), path);
        BoardGame check(config, path);  // refuses kinds this build cannot play
    } catch (const LevelFormatError& e) {
        eng::Log::Error(std::string("===>level rejected: ") + e.what());
        co_return;
    }
    auto shown = std::make_shared<bool>(false);
    PuzzleServices::Current().OpenGamePanel(level, [shown] { *shown = true; });
    std::function<bool()> isShown = [shown] { return *shown; };
    co_await eng::WaitUntil(isShown);
    if (auto* prepare = levelObject->GetComponent<DravelinGamePrepare>())
        co_await prepare->InitPrepare(prepareInfo);
    co_await game->AsyncStartLevel(config, path, level);
    game->StartRoutine(PrepareEndScreens());
    MyPlatformUtils::WXInfo(eng::StrFormat("关卡{0}加载完毕.", level));
}

}  // namespace LevelStart
