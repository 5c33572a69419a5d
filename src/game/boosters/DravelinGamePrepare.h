#pragma once
// The pre-level boosters of one level object: it keeps the level's
// PrepareInfo, loads the flying thunder's template when a thunder will fly,
// and at the first start opens the booster animation panel; when that ends
// it adds the sandglasses' seconds (each 0.2 s after the last) and launches
// the thunders, the streak's from the parachute and the chosen one last from
// its icon. It hands the boosters out once per level object.
#include "core/PrepareInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
}
class DravelinFlyingThunder;
class DravelinGame;

class DravelinGamePrepare : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinGamePrepare"; }

    static constexpr int k_SandglassTime = 10;
    static constexpr const char* kFlyingThunderTemplate = "FlyingThunder";

    eng::Routine InitPrepare(PrepareInfo prepareInfo);
    void OnGameStart();
    void OnUIAnimeEnd(eng::Vec3 parachuteUIPoint, eng::Vec3 sandglassUIPoint,
                      eng::Vec3 flyingThunderUIPoint);
    eng::Routine AsyncFlyingThunder(eng::Vec3 parachute, eng::Vec3 sandglass, eng::Vec3 thunder);
    eng::Routine AsyncAddTime(eng::Vec3 parachute, eng::Vec3 sandglass);
    void flyingThunderBoom(DravelinFlyingThunder* flyingThunder, Vec2i node);

    const PrepareInfo& prepareInfo() const { return _prepareInfo; }
    bool isInit() const { return _isInit; }
    // Streak thunders plus the chosen one.
    int ThunderCount() const;

    static void Describe(eng::ComponentFields&) {}

  private:
    eng::Vec3 LaunchPoint(eng::Vec3 uiPoint) const;
    PrepareInfo _prepareInfo;
    bool _isInit = false;
};
