/*
 * A row set up in two steps: Init gives it a target and its rewards, then InitCurrent supplies the
 * friend count that decides _rewardState. That state governs both the drawing and whether
 * Btn_Claim pays.
 */
#pragma once
// One invitation milestone: friends joined against its target, its rewards
// and the share or claim button of its state.
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Text;
class Transform;
}  // namespace eng
class SpriteWithText;
class UI_StateControl;

class UI_ShareFriendItem : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_ShareFriendItem"; }
    void Init(int target, const std::vector<RewardPair>& rewardList);
    void InitCurrent(int count);
    void UpdateTitle(int cur);
    void Btn_Share();
    void Btn_Claim();
    RewardState rewardState() const { return _rewardState; }
    int targetCount() const { return _targetCount; }
    static void Describe(eng::ComponentFields& f);

  private:
    static constexpr float kItemSpacing = 110;
    void Redraw();
    eng::PrefabPtr _pfRewardItem;
    eng::Transform* _rewardParent = nullptr;
    eng::Text* _lbTitle = nullptr;
    UI_StateControl* _stateControl = nullptr;
    RewardState _rewardState = RewardState::UnFinish;
    // Also the key under which UserItemMgr keeps this row's claim mark.
    int _targetCount = 0;
    // The row's own copy, because a claim needs the rewards after Init has returned.
    std::vector<RewardPair> _rewardList;
    // Stays empty when there is no icon prefab.
    std::vector<SpriteWithText*> _stList;
};
