#pragma once
// One reward slot of a grade row (free or VIP): its icon or gift box, count,
// and the tick, claim button or lock of its state.
#include "data/RewardState.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace eng
struct BadgeItemData;

class BadgeRewardItem : public eng::Component {
  public:
    const char* TypeName() const override { return "BadgeRewardItem"; }

    // The slot's state: locked until the grade is reached (the VIP slot also
    // until the pass is bought), then claimable until claimed.
    static RewardState StateFor(bool vipItem, int grade, int id, bool isVip, bool claimed);

    void Init(bool vipItem, BadgeItemData* data);
    void Btn_Claim();
    // A locked gift box shows what it holds.
    void Btn_Tip();
    RewardState rewardState() const { return _rewardState; }

    static void Describe(eng::ComponentFields& f);

  private:
    void UpdateRewardState();
    void UpdateUI();

    eng::Image* _imgIcon = nullptr;
    eng::Text* _lbCount = nullptr;
    eng::GameObject *_objTick = nullptr, *_objClaim = nullptr, *_objLock = nullptr;
    eng::RectTransform* _rtTip = nullptr;  // where the box's preview shows
    RewardState _rewardState = RewardState::UnFinish;
    bool _vipItem = false;
    BadgeItemData* _itemData = nullptr;
};
