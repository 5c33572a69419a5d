#pragma once
// The bubble over a weekly row's reward box: the rewards of its bucket in up
// to two rows (the second only for five or more), grown in over 0.2 s and
// hidden after 2 s of real time, whatever the game's time scale.
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng
class SpriteWithText;

class RankRewardTips : public eng::Component {
  public:
    const char* TypeName() const override { return "RankRewardTips"; }
    static constexpr float kShowSeconds = 2.0f;
    static constexpr size_t kFirstRowSlots = 4;

    // `wpos` is a world position on the canvas.
    void AnimShow(const std::vector<RewardPair>& rewardList, const eng::Vec3& wpos);
    void Hide();
    bool showed() const { return m_showed; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    std::vector<SpriteWithText*> _stArray;
    eng::GameObject *_objRow0 = nullptr, *_objRow1 = nullptr;
    eng::TweenPtr _tween;
    bool m_showed = false;
    double m_hideTime = 0;
};
