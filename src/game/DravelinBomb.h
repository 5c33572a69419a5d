#pragma once
// The missile's look: the target markers over every cell it may hit, and the
// missile that drops on the chosen cell and bursts. Pure show; the strike
// itself is PropStrike::MissileStrike.
#include <vector>

#include "engine/core/Component.h"
#include "game/model/BoardTypes.h"

namespace eng {
class ComponentFields;
class GameObject;
class MeshRenderer;
}  // namespace eng
class BoardGame;
class DravelinMatRes;

class DravelinBomb : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinBomb"; }
    static void Describe(eng::ComponentFields&) {}

    void Init(BoardGame& board, DravelinMatRes& res);
    // A marker on each cell of every box the missile may hit.
    void ShowTarget();
    void ClearTargets();
    eng::GameObject* GetTargetObj();
    // The missile drops on `node` and bursts in `color` after 1 s.
    void ShowBomb(Vec2i node, GameColor color, bool showFX);
    const std::vector<eng::GameObject*>& Targets() const { return _targets; }

  private:
    void Build();

    BoardGame* board_ = nullptr;
    DravelinMatRes* res_ = nullptr;
    eng::GameObject* _missile = nullptr;
    eng::GameObject* _missileAnime = nullptr;
    eng::GameObject* _explosion = nullptr;
    eng::MeshRenderer* _particleRenderer = nullptr;
    std::vector<eng::GameObject*> _targets;
    std::vector<eng::GameObject*> _targetPool;
};
