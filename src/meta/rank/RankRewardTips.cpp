/*
 * Places the reward bubble, fills its slots and grows it from nothing, while Update hides it once
 * the deadline set by AnimShow has passed. Showing it again while it is up restarts both the
 * growth and the deadline.
 */
#include "meta/rank/RankRewardTips.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "ui/SpriteWithText.h"

void RankRewardTips::AnimShow(const std::vector<RewardPair>& rewardList, const eng::Vec3& wpos) {
    // A growth still running from an earlier show would otherwise keep writing the scale alongside
    // the new one.
    if (_tween) _tween->Kill();
    eng::Transform* t = transform();
    t->SetPosition(wpos);
    gameObject()->SetActive(true);
    if (_objRow0) _objRow0->SetActive(true);
    if (_objRow1) _objRow1->SetActive(rewardList.size() > kFirstRowSlots);
    SpriteWithText::Fill(_stArray, rewardList);
    t->SetLocalScale({0, 0, 0});
    _tween = eng::DOScale(t, eng::Vec3{1, 1, 1}, 0.2f);
    // Unscaled time lets the bubble grow even while the game is paused, matching the clock of the
    // deadline.
    if (_tween) _tween->SetUpdate(true);
    m_showed = true;
    m_hideTime = eng::Time::unscaledTime() + kShowSeconds;
}

void RankRewardTips::Hide() {
    gameObject()->SetActive(false);
    m_showed = false;
}

void RankRewardTips::Update() {
    if (m_showed && eng::Time::unscaledTime() >= m_hideTime) Hide();
}

void RankRewardTips::Describe(eng::ComponentFields& f) {
    f.Add("_stArray", &RankRewardTips::_stArray);
    f.Add("_objRow0", &RankRewardTips::_objRow0);
    f.Add("_objRow1", &RankRewardTips::_objRow1);
}
