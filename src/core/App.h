#pragma once
// The main scene's root: the shell around the home screen and a running
// level. Decides what the main scene shows first, takes the player into a
// level (charging one energy unless the caller skips the check), loads the
// level object, returns home, grants rewards with their flights, coalesces
// saves, answers the feature gates and applies the effects of a purchase.
//
//   App::EnterGame(prepareInfo, [] { /* after the loading overlay is up */ });
//   App::Instance()->LoadHome(From::GameWin);
//   App::Instance()->GiveReward(rewards, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
#include <functional>
#include <vector>

#include "core/From.h"
#include "core/PrepareInfo.h"
#include "data/RewardPair.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

// The badge pass at the start of play: x = grade, y = count.
struct BadgeOnPlayState {
    int x = 0;
    int y = 0;
};

class App : public eng::Component {
  public:
    using Callback = std::function<void()>;

    App();
    ~App() override;
    static App* Instance() { return sInstance; }
    const char* TypeName() const override { return "App"; }

    // The main scene's content: the shell object.
    static eng::GameObject* CreateShell();

    // ---- Levels ----
    // The player's current level through the energy check.
    static void EnterGame(PrepareInfo prepareInfo, Callback callback = nullptr);
    static void CheckPowerThenEnterGame(int level, PrepareInfo prepareInfo, Callback callback);
    // No energy check (next level, debug and level buttons).
    void LoadLevel(int level, PrepareInfo prepareInfo, Callback loadingCallback = nullptr);
    eng::Routine AsyncLoadLevel(int level, PrepareInfo prepareInfo, Callback loadingCallback);
    bool IsLoadingLevel() const { return loadRoutine_.IsValid() && loading_; }
    // Whether entering the running level took one energy (not under infinite
    // energy, not a level loaded straight on): only then may leaving it
    // before the first move give one back.
    bool LevelPowerSpent() const { return levelPowerSpent_; }
    // Opens the home panel with the origin, then destroys the level object.
    void LoadHome(From from);

    // How the level object is made and started: the level's own code
    // installs these (the template "ColorBlockGame" and its game component).
    struct LevelHooks {
        std::function<eng::GameObject*()> createLevelObject;
        std::function<eng::Routine(eng::GameObject*, int level, PrepareInfo)> startGame;
    };
    static inline LevelHooks sLevelHooks;

    // Screens of the home and meta-game that refresh after a purchase (the
    // first-charge button, the badge pass, the saving pot); they install this.
    static inline std::function<void(int productId)> sRefreshAfterPurchase;

    // ---- Rewards ----
    void GiveReward(const std::vector<RewardPair>& rewardList, eng::Vec3 uiCoin,
                    eng::Vec3 uiPowerPos, eng::Vec3 uiPropPos);
    void PlayGetCoinAnim(eng::Vec3 ui_wpos);
    void PlayGetPowerOrPropAnim(RewardID icon, eng::Vec3 ui_wpos);
    static constexpr float kPropFlyInterval = 0.3f;
    // The coin flight's panel plays itself toward the point once open; it
    // installs this (the icon flight is UI_ImageFly's).
    static inline std::function<void(eng::Vec3)> sPlayCoinFly;

    // ---- Saving ----
    // One save at the end of this frame however often it is asked for,
    // also before the shell's first frame.
    void SaveDataOnEndOfFrame();

    // ---- Gates (levels from the remote config) ----
    static bool IsPrepareOpen();
    static bool IsPrepareTutorial();
    static bool IsWinStreakOpen();
    static bool IsFirstChargeOpen();
    static bool IsWeekCardOpen();
    static bool IsSavingPotProduct(int productId) { return productId >= 9001 && productId <= 9004; }

    // ---- Hub listeners ----
    void OnGameBack();
    void OnIAPBuySuccess(int productId);

    eng::Weak<eng::GameObject> objGame;
    BadgeOnPlayState badgeInfoOnPlay;
    int frameId = 0;
    static inline eng::Vec3 sCoin_UIPos{}, sPower_UIPos{}, sProp_UIPos{}, sBadge_UIPos{};

    // A level whose stored number has no level_data row shows this difficulty.
    static constexpr int kDefaultDifficulty = 0;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DestroyLevelObject();
    static void OpenHome(From from);
    eng::RoutineHandle loadRoutine_;
    bool loading_ = false;
    bool enteringPowerSpent_ = false;
    bool levelPowerSpent_ = false;
    eng::EventToken backToken_ = 0, iapToken_ = 0;
    static inline App* sInstance = nullptr;
};
