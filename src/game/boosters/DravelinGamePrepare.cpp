/*
 * Hands out the boosters chosen before a level: extra seconds from sandglasses and thunders that
 * strike boxes. InitPrepare must run first, because it stores the PrepareInfo that the later steps
 * read and loads the thunder template. OnGameStart then plays the panel animation, or skips it
 * when there is no UIMgr, and OnUIAnimeEnd starts the time and thunder routines side by side. Each
 * thunder comes back through flyingThunderBoom, which checks its target again, because the board
 * can change during the flight.
 */
#include "game/boosters/DravelinGamePrepare.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/DravelinGameScene.h"
#include "game/GameRes.h"
#include "game/PuzzleServices.h"
#include "game/boosters/DravelinFlyingThunder.h"
#include "game/boosters/ThunderTargets.h"
#include "game/model/PropStrike.h"
#include "game/screens/UI_GamePrepareAnim.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

// Null also when a game exists but has no level. The routines ask again after their waits instead
// of keeping an old answer.
DravelinGame* Game() {
    return DravelinGame::Instance && DravelinGame::Instance->HasLevel() ? DravelinGame::Instance
                                                                        : nullptr;
}

}  // namespace

int DravelinGamePrepare::ThunderCount() const {
    return _prepareInfo.GetFlyingThunderByWinningStreak() + (_prepareInfo.flyingThunder ? 1 : 0);
}

eng::Routine DravelinGamePrepare::InitPrepare(PrepareInfo prepareInfo) {
    _prepareInfo = prepareInfo;
    // With no thunder to fly the template is not loaded, and the level start goes on without
    // waiting for it.
    if (ThunderCount() <= 0) co_return;
    std::vector<std::string> keys{std::string(kFlyingThunderTemplate)};
    co_await GameRes::Preload(std::move(keys));
}

void DravelinGamePrepare::OnGameStart() {
    if (_isInit) return;
    // Set before the boosters are counted, so a first start without any uses up the one chance
    // too, and a later start gives nothing.
    _isInit = true;
    const int a = _prepareInfo.GetSandglassByWinningStreak();
    const int b = _prepareInfo.GetFlyingThunderByWinningStreak();
    const int sand = _prepareInfo.sandglass ? 1 : 0;
    const int thunder = _prepareInfo.flyingThunder ? 1 : 0;
    if (a + b + sand + thunder == 0) return;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) {  // a level without screens: the boosters arrive at once
        // The zero points do no harm to the launch: without a UIMgr, LaunchPoint returns the
        // origin whatever it is given.
        OnUIAnimeEnd({}, {}, {});
        return;
    }
    auto data = std::make_shared<UI_GamePrepareAnimData>();
    // Only the streak number shown is capped: a streak of 8 is passed as 5, while the booster
    // counts come from the full PrepareInfo.
    data->WinningStreak = std::min(_prepareInfo.winningStreak, 5);
    data->SandglassWSCount = a;
    data->FlyingThunderWSCount = b;
    data->SandglassCount = sand;
    data->FlyingThunderCount = thunder;
    // The panel may finish after this object is gone; the weak reference then turns the callback
    // into nothing.
    eng::Weak<DravelinGamePrepare> self(this);
    data->OnAnimeEnd = [self](eng::Vec3 p, eng::Vec3 s, eng::Vec3 t) {
        if (DravelinGamePrepare* prepare = self.Get()) prepare->OnUIAnimeEnd(p, s, t);
    };
    ui->AsyncOpenPanel(UIConfig::UI_GamePrepareAnim, data);
}

void DravelinGamePrepare::OnUIAnimeEnd(eng::Vec3 parachute, eng::Vec3 sandglass,
                                       eng::Vec3 thunder) {
    StartRoutine(AsyncFlyingThunder(parachute, sandglass, thunder));
    StartRoutine(AsyncAddTime(parachute, sandglass));
}

// Each sandglass starts its own add-time 0.2 s after the last: they overlap
// rather than wait for each other.
eng::Routine DravelinGamePrepare::AsyncAddTime(eng::Vec3 parachute, eng::Vec3 sandglass) {
    // With three streak sandglasses the adds start at about 0, 0.2 and 0.4 s, and a chosen one
    // follows at 0.6 s from its own icon. A level that has gone by then just skips its add.
    const int streakSandglasses = _prepareInfo.GetSandglassByWinningStreak();
    for (int i = 0; i < streakSandglasses; ++i) {
        if (DravelinGame* game = Game()) game->AddTimeAnim(k_SandglassTime, parachute, false);
        co_await eng::WaitSeconds(0.2);
    }
    if (_prepareInfo.sandglass)
        if (DravelinGame* game = Game()) game->AddTimeAnim(k_SandglassTime, sandglass, false);
}

// Turns a canvas point into a world point by casting the camera's ray through it onto the level
// plane at height 4, so thunders start above the board. Without a UIMgr or camera, or when the ray
// misses the plane, the result is the origin.
eng::Vec3 DravelinGamePrepare::LaunchPoint(eng::Vec3 uiPoint) const {
    UIMgr* ui = UIMgr::Instance();
    eng::Camera* cam = eng::Camera::main();
    if (!ui || !cam) return {};
    eng::Vec3 screen = ui->UIWorldPointToScreenPoint(uiPoint);
    eng::Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
    eng::Plane above({0, 1, 0}, {0, 4, 0});
    float enter = 0;
    if (!above.Raycast(ray, enter)) return {};
    return ray.GetPoint(enter);
}

eng::Routine DravelinGamePrepare::AsyncFlyingThunder(eng::Vec3 parachute, eng::Vec3,
                                                     eng::Vec3 thunder) {
    DravelinGame* game = Game();
    if (!game) co_return;
    // Targets are listed once, before the first launch, and drawn from these lists for the whole
    // salvo.
    ThunderCandidates lists = ThunderTargets::Collect(game->Board());
    ThunderTargets::Shuffle(lists, [] { return eng::Random::Value(); });
    const eng::Vec3 fromParachute = LaunchPoint(parachute);
    const eng::Vec3 fromIcon = LaunchPoint(thunder);
    co_await eng::WaitSeconds(0.15);
    // The first direction is random and each later one turns by a further 0.3 to 0.7 of pi, 54 to
    // 126 degrees, so thunders launched one after another drift apart.
    float angle = eng::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const int streakThunders = _prepareInfo.GetFlyingThunderByWinningStreak();
    const int count = ThunderCount();
    const int width = game->Data().LevelSize.x;
    eng::Weak<DravelinGamePrepare> self(this);
    for (int i = 0; i < count; ++i) {
        std::optional<Vec2i> cell = ThunderTargets::Next(lists);
        // Once the lists are empty, the remaining rounds neither create a thunder nor wait.
        if (!cell) continue;
        eng::GameObject* go = GameRes::Create(kFlyingThunderTemplate, transform());
        auto* fly = go->GetComponent<DravelinFlyingThunder>();
        if (!fly) fly = go->AddComponent<DravelinFlyingThunder>();
        // Streak thunders take the indexes below streakThunders. With two of them and a chosen
        // one, 0 and 1 leave from the parachute and 2 from the icon; without a chosen one the
        // index never reaches the icon case.
        go->transform()->SetPosition(i == streakThunders ? fromIcon : fromParachute);
        angle += eng::Random::Range(0.3f, 0.7f) * std::numbers::pi_v<float>;
        fly->Init(
            angle, *cell,
            [self](DravelinFlyingThunder* t, Vec2i node) {
                if (DravelinGamePrepare* prepare = self.Get()) prepare->flyingThunderBoom(t, node);
            },
            width);
        co_await eng::WaitSeconds(0.1);
    }
    // Reached with no thunders as well, so a start with sandglasses alone closes the panel after
    // about 1.65 s.
    co_await eng::WaitSeconds(1.5);
    if (UIMgr* ui = UIMgr::Instance()) ui->ClosePanel(UIConfig::UI_GamePrepareAnim);
}

void DravelinGamePrepare::flyingThunderBoom(DravelinFlyingThunder* flyingThunder, Vec2i node) {
    DravelinGame* game = Game();
    eng::GameObject* thunderObj = flyingThunder->gameObject();
    if (!game) {
        eng::Engine::Destroy(thunderObj);
        return;
    }
    BoardGame& board = game->Board();
    // A box picked up while the thunder flew is left alone: it must not leave
    // while the drag still holds it (the thunder goes as for a changed target).
    BoardBox* box = ThunderTargets::CanHit(board, node) ? board.Data().BoxAt(node) : nullptr;
    if (!box) {
        eng::Engine::Destroy(thunderObj);
        return;
    }
    MyPlatformUtils::WXInfo(eng::StrFormat("开局飞雷({0},{1})", node.x, node.y));
    // Read before the strike, so that finding the view and colouring the burst do not depend on
    // the box afterwards.
    const int index = box->Index();
    const GameColor color = box->Color();
    // A box that survives the strike ends the thunder here, without shake, sound or burst.
    if (!PropStrike::MissileStrike(board, *box, node).destroyed) {
        eng::Engine::Destroy(thunderObj);
        return;
    }
    PuzzleServices& services = PuzzleServices::Current();
    services.Vibrate();
    if (DravelinBox* view = game->BoxView(index)) view->gameObject()->SetActive(false);
    services.PlayBoxBroken();
    services.PlayBoom();
    if (game->Scene()) game->Scene()->CameraShake(1);
    flyingThunder->PlayExplosion(color);
    // The object outlives the strike by 1 s so the burst can finish: in the built model 0.3 s of
    // emission plus 0.6 s of particle life makes 0.9 s. The weak reference covers an object
    // destroyed sooner.
    eng::Weak<eng::GameObject> gone(thunderObj);
    eng::Tween::Delay(1.0f, [gone] {
        if (eng::GameObject* g = gone.Get()) eng::Engine::Destroy(g);
    })->SetTarget(thunderObj);
}
